// SPDX-License-Identifier: MIT
// Keeps the page's files so that it opens and works with no network once it has been opened.
// The cache's name changes with the files' contents; a new site replaces the old copy as soon
// as it is installed. Nothing about the user is stored: only these files.
'use strict';

const cacheName = 'velmar-@VELMAR_SITE_HASH@';
const files = [
    './',
@VELMAR_CACHED_FILES@];

self.addEventListener('install', event => {
    event.waitUntil(caches.open(cacheName).then(cache => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
    event.waitUntil(caches.keys()
        .then(names => Promise.all(names.filter(name => name.startsWith('velmar-') && name !== cacheName)
            .map(name => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The kept copy first, the network for anything else; a page opened at any address of the
// site is the one page there is.
self.addEventListener('fetch', event => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith(caches.open(cacheName).then(async cache => {
        const kept = await cache.match(request, { ignoreSearch: true })
            ?? (request.mode === 'navigate' ? await cache.match('./') : undefined);
        return kept ?? fetch(request);
    }));
});
