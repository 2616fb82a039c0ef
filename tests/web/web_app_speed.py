# SPDX-License-Identifier: MIT
"""Speed of the installed web app offline, beside the page's figures of
page_speed.py.

/usr/bin/python3 web_app_speed.py WEB_ZIP

The release's web zip is served from the loopback address and visited
twice in headless Chromium, so that its service worker keeps the site; then
the server is stopped and the network switched off, and the site is opened
again and again: the time from the start of navigation until the page is
interactive (boxes filled, handlers connected), everything coming from the
worker's cache. "Cold" stops the worker before each opening, as when the
app is started after a while; "warm" finds it running, as a reload does.
The same index.html opened from disk, with no worker, is measured beside
them: what the page itself takes on this machine at this moment. Each
figure is the median of several rounds. The goal is printed with a
verdict; nothing here fails on a slow machine.
"""
import statistics
import sys

from browser import chromium, set_viewport
from site_server import SiteServer
from web_app import install, open_site, set_offline, unpacked_site

ROUNDS = 7
GOAL_MS = 300.0


def interactive_ms(driver, url, cold_worker=False):
    """Milliseconds from navigation to the page's ready mark, opening `url`."""
    if cold_worker:
        driver.execute_cdp_cmd("ServiceWorker.enable", {})
        driver.execute_cdp_cmd("ServiceWorker.stopAllWorkers", {})
    open_site(driver, url)
    return driver.execute_script(
        "return performance.getEntriesByName('dotacalc-ready')[0].startTime")


def verdict(milliseconds):
    return "met" if milliseconds < GOAL_MS else f"NOT met (goal {GOAL_MS:g} ms)"


def main():
    with unpacked_site(sys.argv[1]) as site, SiteServer(site) as server, chromium() as driver:
        set_viewport(driver, 1280, 800)
        install(driver, server.url)
        server.stop()
        set_offline(driver)
        openings = {
            "interactive from the cache, cold worker": lambda: interactive_ms(
                driver, server.url, cold_worker=True),
            "interactive from the cache, warm worker": lambda: interactive_ms(driver, server.url),
            "the same index.html from disk, no worker": lambda: interactive_ms(
                driver, (site / "index.html").as_uri()),
        }
        # Each kind's rounds in a row: a switch between the served site and
        # a file would give each opening a fresh renderer process.
        times = {label: [opening() for _ in range(ROUNDS)] for label, opening in openings.items()}
    print("| in headless Chromium, offline | web app | goal |")
    print("|---|---|---|")
    for label, rounds in times.items():
        milliseconds = statistics.median(rounds)
        print(f"| {label} | {milliseconds:.1f} ms | {verdict(milliseconds)} |")


if __name__ == "__main__":
    main()
