// SPDX-License-Identifier: MIT
// Put inline into the web app's index.html by build_site.mjs: registers the
// service worker that keeps the site for use offline. Only a page a server
// sent has one; the same file opened from disk (file:) registers nothing and
// works as the one-file page does.
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  // After the page has loaded, so that the worker's first download of the
  // site does not hold up the page.
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service-worker.js').catch((error) => {
      console.warn('dotacalc: no offline copy of the site:', error);
    });
  });
}
