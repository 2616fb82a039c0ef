// SPDX-License-Identifier: MIT
// Put inline into the web app's index.html by build_site.mjs, before the
// page's scripts. A page a server sent registers the service worker that
// keeps the site for use offline. The same file opened from disk (file:)
// cannot fetch the site's WebAssembly, so it goes on to the one-file page
// dotacalc.html beside it, which carries its module inside and registers
// nothing; a share link's fragment goes along.
if (location.protocol === 'file:') {
  location.replace('dotacalc.html' + location.hash);
} else if ('serviceWorker' in navigator) {
  // After the page has loaded, so that the worker's first download of the
  // site does not hold up the page.
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service-worker.js').catch((error) => {
      console.warn('dotacalc: no offline copy of the site:', error);
    });
  });
}
