// SPDX-License-Identifier: MIT
// The web app's service worker: keeps the site's few files for use offline
// after the first visit and answers every request for them from that copy.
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

// Fetches every file of the site afresh (an HTTP cache asked to revalidate,
// so that a copy of an older site cannot slip in) and keeps them under
// CACHE_NAME; the worker is ready only when all are kept.
async function keepSite() {
  const cache = await caches.open(CACHE_NAME);
  await cache.addAll(SITE_FILES.map((file) => new Request(file, { cache: 'no-cache' })));
}

// Drops the copies of other versions, e.g. "dotacalc-1.2.0-..." once
// "dotacalc-1.3.0-..." is active.
async function dropOtherVersions() {
  const names = await caches.keys();
  const old = names.filter((name) => name.startsWith(CACHE_PREFIX) && name !== CACHE_NAME);
  await Promise.all(old.map((name) => caches.delete(name)));
}

// The key a request is kept under: the site's own address ("…/") is its
// index.html; anything else is its address, the query ignored when matched.
function keyOf(request) {
  const url = new URL(request.url);
  const root = new URL('./', self.registration.scope);
  return url.origin === root.origin && url.pathname === root.pathname
    ? new URL('index.html', root).href
    : request;
}

// The kept copy of a request for one of the site's files, or the network's
// answer for anything else (nothing the page needs).
async function answer(request) {
  const cache = await caches.open(CACHE_NAME);
  const kept = await cache.match(keyOf(request), { ignoreSearch: true });
  return kept || fetch(request);
}

self.addEventListener('install', (event) => {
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
