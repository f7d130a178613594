// SPDX-License-Identifier: MIT
// Keeps the page and its files so that it opens and works with no network once it has been
// opened, and makes sure a new release reaches the visitor. Nothing about the visitor is
// stored: only these files. The build (site.mjs) fills in the release and its files, each
// named with its version (velmar.js?v=...), so that a release's page only ever runs with its
// own files.
//   - Installing, the worker asks the server for each file afresh (a copy in the browser's
//     cache is checked with the server first, and costs little when it is still current).
//   - The page's own address goes to the server first, so that a new release shows on the
//     next visit; without an answer in a few seconds, or without a network, the kept copy
//     answers.
//   - The page's files come from the kept copy; any other address goes to the server as it
//     would without the worker.
'use strict';

const release = '{{release}}';
const cacheName = `velmar-${release}`;
const files = [
{{files}}
];
// Each other language's texts: kept once the page that shows that language asks for them, or
// loads them, so that a reader of English fetches none of them and the page opens offline in
// its reader's language.
const languageFiles = [
{{languageFiles}}
];
// The Explain section's script and stylesheet: kept once a reader opens the section, so that a
// first visit does not fetch them and the section opens offline once it has been opened.
const sectionFiles = [
{{sectionFiles}}
];
// How long the page's own address waits for the server before the kept copy answers.
const patience = 4000;

const scope = new URL(self.registration.scope);
const kept = new Set([...files, ...languageFiles, ...sectionFiles].map(file => new URL(file, scope).href));
const keep = (cache, address) => cache.match(address)
    .then(found => found ?? cache.add(new Request(address, { cache: 'no-cache' })));
const isPage = url => url.origin === scope.origin
    && (url.pathname === scope.pathname || url.pathname === `${scope.pathname}index.html`);

self.addEventListener('install', event => {
    event.waitUntil(caches.open(cacheName)
        .then(cache => cache.addAll(files.map(file => new Request(file, { cache: 'no-cache' }))))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
    event.waitUntil(caches.keys()
        .then(names => Promise.all(names.filter(name => name.startsWith('velmar-') && name !== cacheName)
            .map(name => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The page asks which release the worker keeps, to offer a reload when it is not its own.
self.addEventListener('message', event => {
    if (event.data === 'release')
        event.source?.postMessage({ release });
    const address = typeof event.data?.keep === 'string' ? new URL(event.data.keep, scope).href : null;
    if (address !== null && kept.has(address))
        event.waitUntil(caches.open(cacheName).then(cache => keep(cache, address)).catch(() => {}));
});

async function fromServerFirst(url) {
    const keptPage = () => caches.open(cacheName).then(cache => cache.match('./'));
    let timer;
    const late = new Promise(resolve => { timer = setTimeout(resolve, patience); });
    const fresh = fetch(new Request(url.href, { cache: 'no-cache' })).then(response => {
        clearTimeout(timer);
        return response;
    });
    const first = await Promise.race([fresh.catch(() => null), late.then(() => null)]);
    if (first)
        return first;
    return await keptPage() ?? fresh;
}

self.addEventListener('fetch', event => {
    const request = event.request;
    if (request.method !== 'GET')
        return;
    const url = new URL(request.url);
    if (isPage(url)) {
        event.respondWith(fromServerFirst(url));
        return;
    }
    if (!kept.has(url.href))
        return;
    event.respondWith(caches.open(cacheName).then(async cache => {
        const found = await cache.match(request);
        if (found)
            return found;
        const response = await fetch(request);
        if (response.ok)
            await cache.put(request, response.clone());
        return response;
    }));
});
