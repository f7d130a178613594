// SPDX-License-Identifier: MIT
// Finishes the web page's site at build time, with the freshly built module under Node:
//   - index.html gets the controls and the starting record's password and verdict, as the
//     codec gives them, so that the browser's parser makes the first frame and the module,
//     once loaded, takes over what is there instead of building it;
//   - each file the page loads is named with its contents' version (velmar.js?v=...), so that
//     a new release's page never runs with an older release's files;
//   - sw.js, the service worker, gets the release's name and the files it keeps.
//   node web/site.mjs SITE INDEX_TEMPLATE SW_TEMPLATE
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [site, indexTemplate, swTemplate] = process.argv.slice(2);
if (!site || !indexTemplate || !swTemplate) {
    console.error('usage: node site.mjs SITE INDEX_TEMPLATE SW_TEMPLATE');
    process.exit(2);
}

// The page's module, as the page has it; a data: URL makes it a module for any Node.
const { Codec, startingRecord, whyNotWorkable } = await import(
    `data:text/javascript;base64,${readFileSync(join(site, 'velmar.js')).toString('base64')}`);
const codec = await Codec.load(readFileSync(join(site, 'velmar.wasm')));

const escaped = text => String(text).replace(/[&<>"']/g, c => `&#${c.charCodeAt(0)};`);
const version = file => createHash('sha256').update(readFileSync(join(site, file))).digest('hex').slice(0, 16);

// The files the page itself loads, by the addresses it loads them at.
const versioned = Object.fromEntries(['velmar.js', 'velmar.css', 'velmar.wasm'].map(file => [file, `${file}?v=${version(file)}`]));

const { circuit, wins, losses, kos } = startingRecord;
const options = (max, selected) => Array.from({ length: max + 1 },
    (_, n) => `<option value="${n}"${n === selected ? ' selected' : ''}>${n}</option>`).join('');
const fields = {
    title: escaped(codec.titleWithVersion),
    emailSubject: encodeURIComponent(`${codec.title} ${codec.version}`),
    circuits: codec.circuitNames.map((name, c) =>
        `<label><input type="radio" name="optTitle" id="optTitle${c}" value="${c}"${c === circuit ? ' checked' : ''}> ${escaped(name)}</label>`).join('\n'),
    wins: options(codec.maxWins, wins),
    losses: options(codec.maxLosses, losses),
    kos: options(codec.maxKos, kos),
    passwordBoxLimit: codec.passwordBoxLimit,
    password: escaped(codec.encode(circuit, wins, losses, kos)),
    verdict: escaped(codec.status(wins, kos)),
    why: escaped(whyNotWorkable(codec, wins, kos)),
    whyHidden: whyNotWorkable(codec, wins, kos) ? '' : ' hidden',
    said: escaped([codec.status(wins, kos), whyNotWorkable(codec, wins, kos)].filter(Boolean).join(' ')),
    script: versioned['velmar.js'],
    stylesheet: versioned['velmar.css'],
    module: versioned['velmar.wasm'],
};
const filled = (template, values) => template.replace(/\{\{(\w+)\}\}/g, (whole, name) => {
    if (!(name in values))
        throw new Error(`${whole}: no such field`);
    return values[name];
});

// The release is named by everything the page is made of, the page included.
const withoutRelease = filled(readFileSync(indexTemplate, 'utf8'), { ...fields, release: '' });
const kept = ['icon.svg', 'manifest.webmanifest'];
const release = createHash('sha256').update(withoutRelease)
    .update(kept.map(file => `${file} ${version(file)}\n`).join('')).digest('hex').slice(0, 16);
writeFileSync(join(site, 'index.html'), filled(readFileSync(indexTemplate, 'utf8'), { ...fields, release }));

// The service worker keeps the page's own address and what its first view loads; the PNG icons
// are for installing it, which needs the network anyway.
const files = ['./', ...Object.values(versioned).map(address => `./${address}`), ...kept.map(file => `./${file}`)];
writeFileSync(join(site, 'sw.js'), filled(readFileSync(swTemplate, 'utf8'), {
    release,
    files: files.map(address => `    '${address}',`).join('\n'),
}));
