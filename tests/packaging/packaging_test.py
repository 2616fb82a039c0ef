# SPDX-License-Identifier: MIT
"""What installs, as a desktop and a packager see it: `cmake --install`
into a scratch prefix puts exactly the expected files in place, the desktop
entry and the metainfo pass their validators, every icon has its size, and
the man page and the bash completion know every option of --help, and the
metainfo's releases are the changelog's, the newest the project's version.

Run by ctest with the build in the environment (see CMakeLists.txt):
  packaging_test.py GROUP
"""
import gzip
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

BUILD_DIR = Path(os.environ["DOTACALC_BUILD_DIR"])
SOURCE_DIR = Path(os.environ["DOTACALC_SOURCE_DIR"])
CLI = os.environ["DOTACALC_CLI"]
WINDOW = os.environ["DOTACALC_WINDOW"]
VERSION = os.environ["DOTACALC_VERSION"]

METAINFO = "share/metainfo/org.dotacalc.dotacalc.metainfo.xml"
ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 192, 256, 512]
WEB_PAGE = "share/dotacalc/dotacalc.html"

EXPECTED_FILES = {
    "bin/dotacalc",
    "bin/dotacalc-cli",
    "share/applications/dotacalc.desktop",
    METAINFO,
    "share/icons/hicolor/scalable/apps/dotacalc.svg",
    "share/man/man1/dotacalc.1.gz",
    "share/man/man1/dotacalc-cli.1.gz",
    "share/bash-completion/completions/dotacalc-cli",
    "share/doc/dotacalc/copyright",
} | {f"share/icons/hicolor/{n}x{n}/apps/dotacalc.png" for n in ICON_SIZES}


def run(*command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def png_size(path):
    """Width and height from a PNG's header (two big-endian 32-bit numbers)."""
    header = path.read_bytes()[:24]
    assert header[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")


def changelog_releases(text):
    """(version, date) of each release section of a Keep a Changelog text,
    newest first: "## [1.3.0] - 2026-12-17" gives ("1.3.0", "2026-12-17");
    the Unreleased section is none."""
    return re.findall(r"^## \[(\d+\.\d+\.\d+)\] - (\d{4}-\d{2}-\d{2})$", text, re.MULTILINE)


def help_options(program):
    """The long options the option list of `program --help` names; the
    window answers --help without a display."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    text = run(program, "--help", check=True, env=env).stdout
    return set(re.findall(r"^\s+(?:-\w, ?)?(--[a-z][a-z-]*)", text, re.MULTILINE))


class InstalledFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        cls.prefix = Path(cls.scratch.name)
        run("cmake", "--install", str(BUILD_DIR), "--prefix", str(cls.prefix), check=True)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def installed(self):
        return {str(p.relative_to(self.prefix)) for p in self.prefix.rglob("*") if p.is_file()}

    def test_exactly_the_expected_files(self):
        expected = set(EXPECTED_FILES)
        if Path(os.environ["DOTACALC_WEB_PAGE"]).exists():
            expected.add(WEB_PAGE)
        self.assertEqual(self.installed(), expected)

    def test_programs_are_executable(self):
        for program in ("bin/dotacalc", "bin/dotacalc-cli"):
            self.assertTrue(os.access(self.prefix / program, os.X_OK), program)

    def test_installed_cli_computes(self):
        result = run(str(self.prefix / "bin/dotacalc-cli"), "--level=6")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("敏捷:23+0\n", result.stdout)

    def test_desktop_entry_and_metainfo_validate(self):
        for command in (
            [os.environ["DESKTOP_FILE_VALIDATE"], "share/applications/dotacalc.desktop"],
            [os.environ["APPSTREAMCLI"], "validate", "--no-net", "--pedantic", METAINFO],
        ):
            with self.subTest(command[0]):
                result = run(*command, cwd=self.prefix)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                self.assertNotIn("W:", result.stdout)

    def test_metainfo_names_the_desktop_entry(self):
        text = (self.prefix / METAINFO).read_text(encoding="utf-8")
        self.assertIn('<launchable type="desktop-id">dotacalc.desktop</launchable>', text)

    def test_metainfo_releases_are_the_changelogs(self):
        # A version raised without its changelog section, or a section left
        # out of the software centres' list, shows here.
        releases = ElementTree.parse(self.prefix / METAINFO).getroot().findall("releases/release")
        listed = [(release.get("version"), release.get("date")) for release in releases]
        changelog = changelog_releases((SOURCE_DIR / "CHANGELOG.md").read_text(encoding="utf-8"))
        self.assertEqual(listed, changelog)
        self.assertEqual(listed[0][0], VERSION)
        for release in releases:
            with self.subTest(version=release.get("version")):
                self.assertTrue("".join(release.find("description").itertext()).strip())

    def test_icons_have_their_sizes(self):
        for n in ICON_SIZES:
            with self.subTest(size=n):
                path = self.prefix / f"share/icons/hicolor/{n}x{n}/apps/dotacalc.png"
                self.assertEqual(png_size(path), (n, n))

    def test_man_pages_are_gzip_of_the_sources(self):
        for page in ("dotacalc.1", "dotacalc-cli.1"):
            with self.subTest(page):
                installed = gzip.decompress((self.prefix / f"share/man/man1/{page}.gz").read_bytes())
                self.assertEqual(installed, (SOURCE_DIR / "packaging/man" / page).read_bytes())


class DocumentedOptions(unittest.TestCase):
    def test_man_pages_name_every_option_of_help(self):
        for program, page in ((CLI, "dotacalc-cli.1"), (WINDOW, "dotacalc.1")):
            with self.subTest(page):
                text = (SOURCE_DIR / "packaging/man" / page).read_text(encoding="utf-8")
                named = set(re.findall(r"--[a-z][a-z-]*", text.replace("\\-", "-")))
                options = help_options(program)
                self.assertIn("--help", options)
                self.assertEqual(options - named, set())


class Completion(unittest.TestCase):
    """The completion function run by bash on the words typed so far."""

    SCRIPT = SOURCE_DIR / "packaging/completion/dotacalc-cli"

    def complete(self, *words):
        # The last word is the one being completed.
        shell = (
            f'source "{self.SCRIPT}"; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); '
            '_dotacalc_cli 2>/dev/null; printf "%s\\n" "${COMPREPLY[@]}"'
        )
        result = run("bash", "-c", shell, "bash", "dotacalc-cli", *words, check=True)
        return result.stdout.split()

    def test_every_option_of_help_is_offered(self):
        offered = {word.rstrip("=") for word in self.complete("--")}
        self.assertEqual(help_options(CLI) - offered, set())

    def test_values_and_names(self):
        cases = [
            (["--form"], ["--format="]),
            (["--format", "=", ""], ["report", "table", "csv", "json"]),
            (["--format", "=", "c"], ["csv"]),
            (["--format", "t"], ["table"]),
            (["--primary", "=", ""], ["str", "agi", "int"]),
            (["--level", "=", "2"], ["2", "20", "21", "22", "23", "24", "25"]),
            (["--levels", "1"], ["1", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19"]),
            (["--bonus-armor", "=", "3"], []),
            (["--level=6", "--all"], ["--all-levels"]),
            (["--list"], ["--list-heroes", "--list-items", "--list-skills"]),
            (["--list-skills", "=", "drag"], ["dragon_knight"]),
            (["--attribute-bonus", "=", "1"], ["1", "10"]),
            (["--sk"], ["--skill=", "--skill-magic-resist-pct="]),
            (["--exp"], ["--explain"]),
            (["--comp"], ["--compare-with="]),
            (["--li"], ["--list-heroes", "--list-items", "--list-skills", "--link="]),
            (["--hero", "=", "pud"], ["pudge"]),
            (["--hero", "pu"], ["puck", "pudge", "pugna"]),
            (["--item", "=", "brac"], ["bracer"]),
            (["--item", "power_t"],
             ["power_treads", "power_treads:str", "power_treads:agi", "power_treads:int"]),
            # bash splits "--item=power_treads:a" at ":" too.
            (["--item", "=", "power_treads", ":", ""], ["str", "agi", "int"]),
            (["--item", "power_treads", ":"], ["str", "agi", "int"]),
            (["--item", "=", "power_treads", ":", "a"], ["agi"]),
            (["--item", "=", "bracer", ":", ""], []),
            (["--hero", "=", "pudge", ":", ""], []),
        ]
        for words, expected in cases:
            with self.subTest(words=words):
                self.assertEqual(self.complete(*words), expected)

    def test_hero_and_item_keys_are_the_tools(self):
        """--hero offers every key of --list-heroes and --item every key of
        --list-items, with ":str", ":agi" and ":int" after an item that
        takes an attribute, in the listings' order."""
        def records(listing):
            out = run(CLI, listing, "--format=json", check=True).stdout
            return json.loads(out)
        heroes = [hero["key"] for hero in records("--list-heroes")]
        items = []
        for item in records("--list-items"):
            items.append(item["key"])
            if item["chosen_attribute_bonus"] is not None:
                items += [item["key"] + ":" + attribute for attribute in ("str", "agi", "int")]
        self.assertEqual(self.complete("--hero", "=", ""), heroes)
        self.assertEqual(self.complete("--item", "=", ""), items)


if __name__ == "__main__":
    group = sys.argv.pop(1)
    unittest.main(defaultTest=group, verbosity=2)
