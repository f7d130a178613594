// SPDX-License-Identifier: MIT
// Serves a folder over HTTP on 127.0.0.1, as a static host would: for a look at the web page
// (scripts/build-web.sh --serve) and for its tests and benchmark, which start and stop it.
//   node tools/web/serve.mjs FOLDER [PORT]
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
    '.png': 'image/png',
};

// Starts serving folder; resolves to { url, requests, sent, close() } once it listens.
// requests lists every request's path in the order they came; sent counts the bytes of the
// bodies sent. Every answer carries the file's Last-Modified date and an ETag (its size and
// time, as common static hosts make it), and a request that names them gets 304 Not Modified
// while the file is unchanged. options.cacheControl is the Cache-Control header (no-cache by
// default, so that a browser asks again each time; null for none, as many hosts send), and
// options.types content types that replace the usual ones by file extension.
export async function serve(folder, port = 0, { cacheControl = 'no-cache', types: otherTypes = {} } = {}) {
    const root = resolve(folder);
    const requests = [];
    const site = { requests, sent: 0 };
    const server = createServer(async (request, response) => {
        requests.push(request.url);
        let path;
        try {
            path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        } catch {
            response.writeHead(400, { 'Content-Type': 'text/plain' }).end('Bad request\n');
            return;
        }
        let file = normalize(join(root, path));
        if (file !== root && !file.startsWith(root + sep)) {
            response.writeHead(403).end();
            return;
        }
        try {
            let info = await stat(file);
            if (info.isDirectory()) {
                file = join(file, 'index.html');
                info = await stat(file);
            }
            const headers = {
                'Last-Modified': info.mtime.toUTCString(),
                ETag: `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}"`,
                ...(cacheControl === null ? {} : { 'Cache-Control': cacheControl }),
            };
            const since = Date.parse(request.headers['if-modified-since'] ?? '');
            const unchanged = request.headers['if-none-match'] !== undefined
                ? request.headers['if-none-match'].split(/\s*,\s*/).includes(headers.ETag)
                : Math.floor(info.mtimeMs / 1000) <= since / 1000;
            if (unchanged) {
                response.writeHead(304, headers).end();
                return;
            }
            const body = await readFile(file);
            response.writeHead(200, {
                ...headers,
                'Content-Type': otherTypes[extname(file)] ?? types[extname(file)] ?? 'application/octet-stream',
                'Content-Length': body.length,
            });
            if (request.method !== 'HEAD')
                site.sent += body.length;
            response.end(request.method === 'HEAD' ? undefined : body);
        } catch {
            response.writeHead(404, { 'Content-Type': 'text/plain' }).end('Not found\n');
        }
    });
    await new Promise((done, fail) => {
        server.once('error', fail);
        server.listen(port, '127.0.0.1', done);
    });
    server.keepAliveTimeout = 1000;
    return Object.assign(site, {
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise(done => {
            server.close(done);
            server.closeAllConnections();
        }),
    });
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [folder, port = '8000'] = process.argv.slice(2);
    if (!folder) {
        console.error('usage: node serve.mjs FOLDER [PORT]');
        process.exit(2);
    }
    const site = await serve(folder, Number(port));
    console.log(`Serving ${resolve(folder)} at ${site.url} (Ctrl+C stops)`);
}
