# SPDX-License-Identifier: MIT
"""Headless Chromium driven by Selenium, for the page's tests and speed script.

Debian's chromium and chromium-driver, Debian's python3-selenium (run these
scripts with /usr/bin/python3). The flags keep Chromium from calling out to a
network the machine does not have, and let it run as root.
"""
import contextlib
import pathlib
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-dev-shm-usage", "--hide-scrollbars",
]


@contextlib.contextmanager
def chromium(width=1280, height=800, lang="zh-CN"):
    """A fresh headless Chromium with an empty profile, its window `width` x `height`."""
    profile = tempfile.mkdtemp(prefix="dotacalc-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for flag in CHROMIUM_FLAGS:
        options.add_argument(flag)
    options.add_argument(f"--user-data-dir={profile}")
    options.add_argument(f"--window-size={width},{height}")
    options.add_argument(f"--lang={lang}")
    service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
    driver = webdriver.Chrome(service=service, options=options)
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def set_viewport(driver, width, height):
    """Makes the page's viewport exactly `width` x `height` CSS pixels."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})


def open_page(driver, page, fragment="", locale=None):
    """Opens the page file (with `fragment` after "#") and waits until it is ready."""
    if locale is not None:
        driver.execute_cdp_cmd("Emulation.setLocaleOverride", {"locale": locale})
    url = pathlib.Path(page).resolve().as_uri() + (f"#{fragment}" if fragment else "")
    driver.get("about:blank")
    driver.get(url)
    WebDriverWait(driver, 10).until(
        lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))
