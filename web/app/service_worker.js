// SPDX-License-Identifier: MIT
// The web app's service worker: keeps the site's few files for use offline
// after the first visit and answers every request for them from that copy
// (in Chromium the browser answers the plain addresses itself).
// build_site.mjs fills in the cache's name, which holds the release and a
// digest of the files: a site that changes in any byte has a new worker,
// which the browser installs at its next check, and which takes over at
// once and drops the old copy. The pages already open keep what they have;
// the next one opened is the new version.

// The copy of this version of the site, e.g. "dotacalc-1.3.0-5f1c0a9e2b7d".
const CACHE_NAME = '/*CACHE_NAME*/';
// The site's files, relative to this script, e.g. ["index.html", ...].
const SITE_FILES = /*SITE_FILES*/;
// Every copy this site makes has a name with this start; others are left.
const CACHE_PREFIX = 'dotacalc-';

// The site's own address, e.g. "https://example.org/dotacalc/".
function siteRoot() {
  return new URL('./', self.registration.scope);
}

// Fetches every file of the site afresh (an HTTP cache asked to revalidate,
// so that a copy of an older site cannot slip in) and keeps them under
// CACHE_NAME, index.html also as the site's own address; the worker is
// ready only when all are kept.
async function keepSite() {
  const cache = await caches.open(CACHE_NAME);
  await cache.addAll(SITE_FILES.map((file) => new Request(file, { cache: 'no-cache' })));
  await cache.put(siteRoot().href, await cache.match('index.html'));
}

// Where the browser supports it (Chromium's static routing), the kept files
// are answered from the cache by the browser itself, without starting this
// worker: an installed app opens sooner. Each file's exact address, with no
// query; any other request still comes to the fetch handler below.
function routeSiteToCache(event) {
  if (!event.addRoutes) return;
  const root = siteRoot();
  const paths = [root.pathname, ...SITE_FILES.map((file) => new URL(file, root).pathname)];
  event.addRoutes(paths.map((pathname) => ({
    condition: { urlPattern: new URLPattern({ pathname, search: '', baseURL: root.href }) },
    source: { cacheName: CACHE_NAME },
  })));
}

// Drops the copies of other versions, e.g. "dotacalc-1.2.0-..." once
// "dotacalc-1.3.0-..." is active.
async function dropOtherVersions() {
  const names = await caches.keys();
  const old = names.filter((name) => name.startsWith(CACHE_PREFIX) && name !== CACHE_NAME);
  await Promise.all(old.map((name) => caches.delete(name)));
}

// The kept copy of a request for one of the site's files, its query
// ignored ("./?source=homescreen" is "./"), or the network's answer for
// anything else (nothing the page needs).
async function answer(request) {
  const kept = await caches.match(request, { cacheName: CACHE_NAME, ignoreSearch: true });
  return kept || fetch(request);
}

self.addEventListener('install', (event) => {
  routeSiteToCache(event);
  // A new version waits for no old page to close.
  event.waitUntil(keepSite().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(dropOtherVersions().then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(answer(event.request));
});
