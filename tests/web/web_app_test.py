# SPDX-License-Identifier: MIT
"""Browser tests of the web app, the release's dotacalc-<version>-web.zip:
its files served from the loopback address as a static host would serve
them, headless Chromium visits the site as a player does. Chromium reads a
valid manifest; after a reload a service worker controls the page; with the
network off and the server gone the site still opens and computes the
report dotacalc-cli prints, its scripts and WebAssembly coming from the
worker's copy; a changed site replaces the old copy; the same index.html
opened from disk goes on to the one-file page beside it, which registers no
worker.

/usr/bin/python3 web_app_test.py WEB_ZIP VERSION DOTACALC_CLI [unittest arguments]
"""
import json
import os
import subprocess
import sys
import unittest

from browser import chromium
from site_server import SiteServer
from web_app import (cache_names, controlling_worker, install, open_site, reload, set_offline,
                     unpacked_site, wait_for_new_worker, wait_for_worker)

WEB_ZIP = VERSION = CLI = None
driver = None

ICON_SIZES = {"192x192": (192, 192), "512x512": (512, 512)}


def png_size(data):
    """Width and height from a PNG's header (two big-endian 32-bit numbers)."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


def cli_report(*args):
    env = dict(os.environ, LC_ALL="C")
    return subprocess.run([CLI, *args], capture_output=True, env=env, check=True).stdout.decode()


def press_start_and_read_pane():
    """Clicks "开始计算" on an empty pane and gives the pane's text, which
    ends in a line break as the tool's output does."""
    driver.execute_script("document.getElementById('Button2').click()")
    driver.find_element("id", "Button1").click()
    return driver.find_element("id", "Memo1").get_attribute("value")


class SiteCase(unittest.TestCase):
    """Each test has the zip's files in a folder of its own, served on a port
    of its own (an origin, so a worker, of its own), the network on."""

    def setUp(self):
        self.site = self.enterContext(unpacked_site(WEB_ZIP))
        self.server = self.enterContext(SiteServer(self.site))
        set_offline(driver, False)
        self.addCleanup(set_offline, driver, False)


class Manifest(SiteCase):
    def test_chromium_reads_the_manifest_without_errors(self):
        open_site(driver, self.server.url)
        manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["url"], self.server.url + "manifest.webmanifest")
        self.assertEqual(manifest["errors"], [])
        data = json.loads(manifest["data"])
        for member in ("name", "short_name", "start_url", "display", "theme_color", "icons"):
            self.assertIn(member, data)
        self.assertEqual(data["display"], "standalone")
        self.assertRegex(data["theme_color"], r"^#[0-9a-f]{6}$")

    def test_icons_have_the_sizes_the_manifest_gives(self):
        data = json.loads((self.site / "manifest.webmanifest").read_text(encoding="utf-8"))
        self.assertEqual(sorted(icon["sizes"] for icon in data["icons"]), sorted(ICON_SIZES))
        for icon in data["icons"]:
            with self.subTest(icon["src"]):
                self.assertEqual(icon["type"], "image/png")
                self.assertEqual(png_size((self.site / icon["src"]).read_bytes()),
                                 ICON_SIZES[icon["sizes"]])

    def test_chromium_finds_the_site_installable(self):
        install(driver, self.server.url)
        errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(errors["installabilityErrors"], [])


class OfflineUse(SiteCase):
    def test_a_worker_controls_the_page_after_a_reload(self):
        open_site(driver, self.server.url)
        self.assertEqual(wait_for_worker(driver), self.server.url + "service-worker.js")
        reload(driver)
        self.assertEqual(controlling_worker(driver), self.server.url + "service-worker.js")
        names = cache_names(driver)
        self.assertEqual(len(names), 1, names)
        self.assertRegex(names[0], rf"^dotacalc-{VERSION}-[0-9a-f]{{12}}$")

    def test_offline_every_address_of_the_site_opens_and_computes(self):
        install(driver, self.server.url)
        self.server.stop()
        set_offline(driver)
        cases = [
            ("the site's address", "", cli_report()),
            ("index.html", "index.html", cli_report()),
            ("the start address with a query", "?source=homescreen", cli_report()),
            ("a share link", "#level=6&primary=agi&bonus-str=5",
             cli_report("--level=6", "--primary=agi", "--bonus-str=5")),
            ("the one-file page the site ships", "dotacalc.html", cli_report()),
            ("the one-file page with a share link", "dotacalc.html#level=6",
             cli_report("--level=6")),
        ]
        for name, address, expected in cases:
            with self.subTest(name):
                open_site(driver, self.server.url + address)
                self.assertEqual(controlling_worker(driver), self.server.url + "service-worker.js")
                self.assertEqual(press_start_and_read_pane(), expected)

    def test_offline_a_reload_opens_the_page_again(self):
        install(driver, self.server.url)
        self.server.stop()
        set_offline(driver)
        reload(driver)
        self.assertEqual(press_start_and_read_pane(), cli_report())

    def test_offline_the_scripts_and_the_module_come_from_the_workers_copy(self):
        install(driver, self.server.url)
        self.server.stop()
        set_offline(driver)
        reload(driver)
        fetched = driver.execute_script("""
            return performance.getEntriesByType('resource').map(
                (entry) => [entry.name.split('/').pop(), entry.deliveryType]);""")
        files = dict(fetched)
        for name in ("dotacalc_module.js", "dotacalc_module.wasm", "page.js"):
            with self.subTest(name):
                self.assertEqual(files.get(name), "cache-storage", fetched)
        # Fetched once: the glue takes the early request's answer and
        # compiles it as it streams in (a glue that could not would fetch
        # the module again for its bytes).
        self.assertEqual([name for name, _ in fetched].count("dotacalc_module.wasm"), 1, fetched)


class NewVersion(SiteCase):
    def release_a_changed_site(self, mark):
        """Writes a next release over the served files: index.html with `mark`
        in it, and the worker's cache name changed as build_site.mjs changes
        it when any file changes. A static host tells a file's versions apart
        by its modification time to the second (Last-Modified), and the
        browser revalidates its copies with it: a file rewritten within the
        second the site was unpacked in would be answered "not modified" and
        look unchanged. So each changed file is dated one second after the
        copy it replaces, as a release deployed later is."""
        old_name = cache_names(driver)[0]
        self.rewrite(self.site / "index.html",
                     lambda text: text.replace("<head>", f"<head>\n<!-- {mark} -->", 1))
        self.rewrite(self.site / "service-worker.js",
                     lambda text: text.replace(old_name, f"dotacalc-{VERSION}-{mark}"))
        return old_name

    @staticmethod
    def rewrite(path, change):
        """Writes change(text) over `path`, dated a second after its old copy."""
        released = int(path.stat().st_mtime) + 1
        path.write_text(change(path.read_text(encoding="utf-8")), encoding="utf-8")
        os.utime(path, (released, released))

    def test_a_changed_site_replaces_the_old_copy(self):
        install(driver, self.server.url)
        self.assertNotIn("next-release", driver.page_source)
        old_name = self.release_a_changed_site("next-release")
        # A visit finds the new worker, which keeps the new files, takes over
        # and drops the old copy; the page after it is the new one.
        reload(driver)
        self.assertEqual(wait_for_new_worker(driver, f"dotacalc-{VERSION}-next-release"),
                         "activated")
        self.assertEqual(cache_names(driver), [f"dotacalc-{VERSION}-next-release"])
        self.assertNotIn(old_name, cache_names(driver))
        reload(driver)
        self.assertIn("<!-- next-release -->", driver.page_source)
        self.server.stop()
        set_offline(driver)
        reload(driver)
        self.assertIn("<!-- next-release -->", driver.page_source)
        self.assertEqual(press_start_and_read_pane(), cli_report())


class FromDisk(unittest.TestCase):
    def test_index_html_opened_from_disk_goes_on_to_the_one_file_page(self):
        with unpacked_site(WEB_ZIP) as site:
            open_site(driver, (site / "index.html").as_uri() + "#level=6")
            self.assertEqual(driver.current_url, (site / "dotacalc.html").as_uri() + "#level=6")
            self.assertIsNone(driver.execute_script(
                "return navigator.serviceWorker ? navigator.serviceWorker.controller : null"))
            self.assertEqual(press_start_and_read_pane(), cli_report("--level=6"))


if __name__ == "__main__":
    WEB_ZIP, VERSION, CLI = sys.argv[1:4]
    with chromium() as driver:
        unittest.main(argv=[sys.argv[0], *sys.argv[4:]], verbosity=2)
