// SPDX-License-Identifier: MIT
// What Debian's nginx sends with the site's shipped configuration (build-web/nginx/velmar.conf),
// read off the wire: each file's type, its compressed copy to a browser that takes gzip and
// the file itself to one that does not, a year's immutable lifetime for the versioned
// addresses the page loads, a day for the icons and revalidation for everything else, the
// security headers on every answer (404s too), the page's own policy in the header with
// frame-ancestors, and 404 for what the site does not hold.
//   VELMAR_SITE=build-web/site node --test tests/web/nginx.test.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { request } from 'node:http';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { gunzipSync } from 'node:zlib';
import { serveSite } from './server.mjs';

const site = process.env.VELMAR_SITE;
assert.ok(site, 'set VELMAR_SITE to the built site (build-web/site)');
let nginx;
before(async () => { nginx = await serveSite(site, {}, 'nginx'); });
after(() => nginx?.close());

// One answer as it comes off the wire: status, headers and the body's bytes, undecoded. The
// address is sent as it is written, relative to the site's root.
const get = (address, headers = {}) => new Promise((done, fail) => {
    const { hostname, port } = new URL(nginx.url);
    request({ hostname, port, path: address.startsWith('/') ? address : `/${address}`, headers }, response => {
        const chunks = [];
        response.on('data', chunk => chunks.push(chunk));
        response.on('end', () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', fail).end();
});
const gzip = { 'Accept-Encoding': 'gzip, deflate, br' };

const page = readFileSync(join(site, 'index.html'), 'utf8');
// The addresses the page loads its versioned files at (in an element's src or href, or an
// attribute that the page's scripts read, as the module's), each language's texts and the
// modules that velmar.js imports among them.
const textsScript = readFileSync(join(site, 'texts.js'), 'utf8');
const pageScript = readFileSync(join(site, 'velmar.js'), 'utf8');
const versioned = [...new Set([
    ...[...page.matchAll(/="([^"]+\?v=[0-9a-f]+)"/g)].map(([, address]) => address),
    ...[...textsScript.matchAll(/"(texts-\w+\.js\?v=[0-9a-f]+)"/g)].map(([, address]) => address),
    ...[...pageScript.matchAll(/from\s*"\.\/([\w-]+\.js\?v=[0-9a-f]+)"/g)].map(([, address]) => address),
])];
const yearImmutable = 'public, max-age=31536000, immutable';

const types = {
    html: 'text/html; charset=utf-8',
    js: 'application/javascript; charset=utf-8',
    css: 'text/css; charset=utf-8',
    wasm: 'application/wasm',
    svg: 'image/svg+xml; charset=utf-8',
    webmanifest: 'application/manifest+json; charset=utf-8',
    png: 'image/png',
};

test('the page loads its files by versioned addresses: texts, scripts, stylesheet, module and every language', () => {
    const files = versioned.map(address => address.replace(/\?.*/, '')).sort();
    for (const file of ['texts.js', 'velmar.css', 'velmar.js', 'codec.js', 'velmar.wasm', 'texts-de.js', 'texts-ja.js'])
        assert.ok(files.includes(file), `${file} in ${files.join(', ')}`);
});

test('each file goes out with its type, compressed when the browser takes gzip, as it is when not', async () => {
    const addresses = ['', 'index.html', 'sw.js', 'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-180.png', ...versioned];
    for (const address of addresses) {
        const file = address === '' ? 'index.html' : address.replace(/\?.*/, '');
        const bytes = readFileSync(join(site, file));
        const type = types[file.match(/\.(\w+)$/)[1]];
        const packed = await get(address, gzip);
        assert.equal(packed.status, 200, address);
        assert.equal(packed.headers['content-type'], type, address);
        if (file.endsWith('.png')) {
            assert.equal(packed.headers['content-encoding'], undefined, address);
            assert.deepEqual(packed.body, bytes, address);
        } else {
            assert.equal(packed.headers['content-encoding'], 'gzip', address);
            assert.equal(packed.headers.vary, 'Accept-Encoding', address);
            assert.ok(packed.body.length < bytes.length, `${address}: ${packed.body.length} bytes gzipped, ${bytes.length} not`);
            assert.deepEqual(gunzipSync(packed.body), bytes, `${address}: the gzipped copy is the file's`);
        }
        const plain = await get(address);
        assert.equal(plain.status, 200, address);
        assert.equal(plain.headers['content-type'], type, address);
        assert.equal(plain.headers['content-encoding'], undefined, address);
        assert.deepEqual(plain.body, bytes, address);
    }
});

test('versioned addresses are kept a year unasked, icons a day; the page, its worker, manifest and unversioned addresses are asked again', async () => {
    for (const address of versioned)
        assert.equal((await get(address, gzip)).headers['cache-control'], yearImmutable, address);
    for (const address of ['icon.svg', 'icon-192.png', 'icon-180.png', 'icon-maskable-512.png'])
        assert.equal((await get(address, gzip)).headers['cache-control'], 'public, max-age=86400', address);
    const revalidated = ['', 'index.html', 'index.html?v=0123abcd', 'sw.js', 'sw.js?v=0123abcd', 'manifest.webmanifest',
        'velmar.js', 'velmar.wasm', 'texts.js', 'texts-de.js'];
    for (const address of revalidated) {
        const first = await get(address, gzip);
        assert.equal(first.headers['cache-control'], 'no-cache', address);
        assert.ok(first.headers.etag, `${address}: an ETag to revalidate with`);
        // Asking again costs a 304 while the file is unchanged, with the same headers.
        const again = await get(address, { ...gzip, 'If-None-Match': first.headers.etag });
        assert.equal(again.status, 304, address);
        assert.equal(again.headers['cache-control'], 'no-cache', address);
        assert.equal(again.headers['content-security-policy'], first.headers['content-security-policy'], address);
    }
});

test('every answer carries the security headers, with the page\'s own policy and frame-ancestors \'none\'', async () => {
    const meta = page.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)[1];
    const directives = policy => new Map(policy.split(';').map(d => d.trim()).filter(Boolean)
        .map(d => [d.split(/\s+/)[0], d.split(/\s+/).slice(1).join(' ')]));
    const wanted = new Map([...directives(meta), ['frame-ancestors', "'none'"]]);
    for (const address of ['', 'velmar.wasm', versioned[0], 'sw.js', 'icon-192.png', 'no/such/file', 'nothing.js?v=0123abcd']) {
        const { headers } = await get(address, gzip);
        assert.deepEqual(directives(headers['content-security-policy']), wanted, address);
        assert.equal(headers['x-content-type-options'], 'nosniff', address);
        assert.equal(headers['referrer-policy'], 'no-referrer', address);
        assert.match(headers['permissions-policy'] ?? '', /\bcamera=\(\)/, address);
        assert.match(headers['permissions-policy'] ?? '', /\bmicrophone=\(\)/, address);
        assert.match(headers['permissions-policy'] ?? '', /\bgeolocation=\(\)/, address);
        assert.equal(headers['cross-origin-opener-policy'], 'same-origin', address);
        assert.doesNotMatch(headers.server ?? '', /\d/, `${address}: the server says no version`);
    }
});

test('what the site does not hold is a 404, never kept a year; no folder is listed', async () => {
    for (const address of ['no/such/file', 'nothing.js?v=0123abcd', 'velmar.js/', 'icons/', '.git/config', 'index.htm']) {
        const answer = await get(address, gzip);
        assert.equal(answer.status, 404, address);
        assert.equal(answer.headers['cache-control'], undefined, address);
    }
    // Out of the site's folder there is nothing to reach.
    assert.equal((await get('/../nginx/velmar.conf')).status, 400);
    assert.equal((await get('/%2e%2e/nginx/velmar.conf')).status, 400);
});
