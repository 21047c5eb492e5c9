// SPDX-License-Identifier: GPL-3.0-or-later
// Every file from the worker's memory once kept, as the program's offline copy answers a reload.
'use strict';

const kFiles = ['index.html', 'floor.js'];
const kept = new Map();

self.addEventListener('install', (event) => {
  event.waitUntil(Promise.all(kFiles.map((file) => fetch(file, { cache: 'no-cache' })
    .then((response) => response.blob().then((body) => kept.set(new URL(file, location).href,
      { body, init: { headers: [...response.headers] } })))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  const found = kept.get(event.request.url);
  if (found) event.respondWith(new Response(found.body, found.init));
});
