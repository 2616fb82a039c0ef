# SPDX-License-Identifier: MIT
"""Driving the web app (the release's dotacalc-<version>-web.zip) in headless
Chromium: unpacking the zip, opening the served site, waiting for its
service worker, and cutting the network. Shared by web_app_test.py and
web_app_speed.py.
"""
import contextlib
import tempfile
import zipfile
from pathlib import Path

from selenium.webdriver.support.ui import WebDriverWait

# How long the page, the worker or the cache may take; only a fault takes
# this long.
WAIT_SECONDS = 20


@contextlib.contextmanager
def unpacked_site(zip_path):
    """The zip's files in a scratch folder, removed afterwards."""
    with tempfile.TemporaryDirectory(prefix="dotacalc-site-") as folder:
        with zipfile.ZipFile(zip_path) as archive:
            archive.extractall(folder)
        yield Path(folder)


def wait_until_ready(driver):
    """Waits until the page answers keys and clicks (its boxes filled)."""
    WebDriverWait(driver, WAIT_SECONDS).until(
        lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))


def open_site(driver, url):
    """Opens `url` (the site's address, a file in it, a fragment) and waits
    until the page is ready."""
    driver.get("about:blank")
    driver.get(url)
    wait_until_ready(driver)


def reload(driver):
    """Reloads the page as the reload button does, and waits for it."""
    driver.execute_script("document.documentElement.dataset.ready = 'reloading'")
    driver.refresh()
    wait_until_ready(driver)


def wait_for_worker(driver):
    """Waits until the site's service worker is active (its copy of the site
    complete) and gives its script's address."""
    driver.set_script_timeout(WAIT_SECONDS)
    return driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        navigator.serviceWorker.ready.then((registration) => done(registration.active.scriptURL),
                                          (error) => done('failed: ' + error));""")


def wait_for_new_worker(driver, cache_name):
    """Waits for the update a visit started: until the registration's new
    worker, the one keeping its copy under `cache_name`, is activated (its
    copy complete, the others dropped), and gives "activated"; "redundant"
    when the new worker failed to install. Waits for the registration's
    events, not the clock: a new worker already installing or activating is
    followed through its state changes, one still to come is found by
    `updatefound`, and one already active has left its copy alone among the
    site's caches."""
    driver.set_script_timeout(WAIT_SECONDS)
    return driver.execute_async_script("""
        const [cacheName, done] = arguments;
        const settled = (worker) => new Promise((resolve) => {
          const check = () => {
            if (worker.state === 'activated' || worker.state === 'redundant') resolve(worker.state);
          };
          worker.addEventListener('statechange', check);
          check();
        });
        navigator.serviceWorker.getRegistration().then(async (registration) => {
          const found = new Promise((resolve) => registration.addEventListener(
              'updatefound', () => resolve(settled(registration.installing)), { once: true }));
          const active = registration.active;
          const incoming = registration.installing || registration.waiting
              || (active && active.state === 'activating' ? active : null);
          const names = await caches.keys();
          if (!incoming && names.length === 1 && names[0] === cacheName) return done('activated');
          done(await (incoming ? settled(incoming) : found));
        });""", cache_name)


def controlling_worker(driver):
    """The address of the worker that answers this page's requests, or None."""
    return driver.execute_script(
        "return navigator.serviceWorker.controller && navigator.serviceWorker.controller.scriptURL")


def cache_names(driver):
    """The names of the site's caches, e.g. ["dotacalc-1.3.0-5f1c0a9e2b7d"]."""
    driver.set_script_timeout(WAIT_SECONDS)
    return driver.execute_async_script(
        "caches.keys().then(arguments[arguments.length - 1]);")


def install(driver, url):
    """Visits the site once and reloads it, as a player's first and second
    visit: afterwards its worker controls the page."""
    open_site(driver, url)
    wait_for_worker(driver)
    reload(driver)


def set_offline(driver, offline=True):
    """Switches the page's network off (or on again), as DevTools does."""
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": offline, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
