# SPDX-License-Identifier: MIT
"""Speed of the installed web app offline, beside the page's figures of
page_speed.py.

/usr/bin/python3 web_app_speed.py WEB_ZIP

The release's web zip is served from the loopback address and visited
twice in headless Chromium, so that its service worker keeps the site; then
the server is stopped and the network switched off, and the site is opened
again and again: the time from the start of navigation until the page is
interactive (boxes filled, handlers connected), everything coming from the
worker's cache. An opening from about:blank gets a renderer process of its
own, as the app's window does when it is started: "cold" stops the worker
before each, as when the app is started after a while; "warm" finds it
running. A reload stays in the page's process, whose compiled code is
still at hand. The zip's one-file page dotacalc.html opened from disk, with
no worker, is measured beside them as page_speed.py opens it: what the
page itself takes on this machine at this moment. Each figure is the median
of several rounds. The goal is printed with a verdict; nothing here fails
on a slow machine.
"""
import statistics
import sys

from browser import chromium, set_viewport
from site_server import SiteServer
from web_app import install, open_site, reload, set_offline, unpacked_site

ROUNDS = 7
GOAL_MS = 300.0


def ready_ms(driver):
    """Milliseconds from the navigation's start to the page's ready mark."""
    return driver.execute_script(
        "return performance.getEntriesByName('dotacalc-ready')[0].startTime")


def interactive_ms(driver, url, cold_worker=False):
    """The time to interactive, opening `url` from about:blank."""
    if cold_worker:
        driver.execute_cdp_cmd("ServiceWorker.enable", {})
        driver.execute_cdp_cmd("ServiceWorker.stopAllWorkers", {})
    open_site(driver, url)
    return ready_ms(driver)


def reload_ms(driver):
    """The time to interactive, reloading the open page."""
    reload(driver)
    return ready_ms(driver)


def verdict(milliseconds):
    return "met" if milliseconds < GOAL_MS else f"NOT met (goal {GOAL_MS:g} ms)"


def main():
    with unpacked_site(sys.argv[1]) as site, SiteServer(site) as server, chromium() as driver:
        set_viewport(driver, 1280, 800)
        install(driver, server.url)
        server.stop()
        set_offline(driver)
        openings = {
            "interactive from the cache, app started, cold worker": lambda: interactive_ms(
                driver, server.url, cold_worker=True),
            "interactive from the cache, app started, warm worker": lambda: interactive_ms(
                driver, server.url),
            "interactive from the cache, reload in the app": lambda: reload_ms(driver),
            "the one-file page dotacalc.html from disk, no worker": lambda: interactive_ms(
                driver, (site / "dotacalc.html").as_uri()),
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
