// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the whole site in a cache named after its contents, so the game installs as an app and
// plays with no network; a new build brings a new cache and the old one is deleted.
const CACHE = 'vexlo-@VEXLO_CACHE_VERSION@';
const FILES = [
@VEXLO_CACHED_FILES@];

self.addEventListener('install', (event) => {
  // Past the browser's HTTP cache, which may still hold the files of the build before: the new
  // cache must hold this build's.
  const fresh = FILES.map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('vexlo-') && n !== CACHE)
                                         .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') {
    return;
  }
  // The query of the page's address (a fixed clock) does not name another file.
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true })
      .then((hit) => hit || fetch(event.request))));
});
