// SPDX-License-Identifier: GPL-3.0-or-later
// The page offline: the files the page starts from in a cache of its own, made on the first
// visit, and the rest of its files (the licences, the installed app's larger icons) put there
// when first asked for; all served from there first. A new build (another list of contents)
// brings a new cache and removes the old one of the same place.
'use strict';

// Filled in when the page is put together (scripts/build-web.sh).
const kContents = '@CONTENTS@';
const kFiles = JSON.parse('@FILES@');
const kLaterFiles = JSON.parse('@LATER_FILES@');
const laterAddresses =
  new Set(kLaterFiles.map((file) => new URL(file, self.registration.scope).href));

const prefix = `presek-ravnin ${self.registration.scope} `;
const cacheName = prefix + kContents;
// Opened once while the worker lives, not again for every request.
let opened = null;
const openCache = () => (opened ??= caches.open(cacheName));

self.addEventListener('install', (event) => {
  event.waitUntil(openCache()
    // Asked again of the server, which sends no body for a file the page has just loaded.
    .then((cache) => cache.addAll(kFiles.map((f) => new Request(f, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith(prefix) && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // The page's folder is its index.html, kept once.
  const url = new URL(event.request.url);
  const key = url.pathname.endsWith('/') ? new URL('index.html', url).href : event.request;
  const later = laterAddresses.has(url.origin + url.pathname);
  event.respondWith(openCache().then((cache) => cache.match(key, { ignoreSearch: true })
    .then((cached) => cached || fetch(event.request).then((response) => {
      if (later && response.ok) cache.put(key, response.clone());
      return response;
    }))));
});
