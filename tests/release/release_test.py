# SPDX-License-Identifier: MIT
"""Tests of what scripts/release.sh wrote: dist/ holds the package, the two
zips and their checksums under the version's names; each zip holds what it
should and nothing else; the web app's index.html is the one-file page with
only its head block added, and its worker's cache name follows the files;
the zipped dotacalc-cli.exe runs under wine, prints the default report
byte for byte as the release's native tool does, and shows it as Chinese in
a console of any code page, which it leaves as it found it; the MSI
installs, runs and uninstalls under wine, replaces an older version of
itself (an installer that wixl builds from the same source with a lower
version) so that one product is left, refuses to be replaced by it, and
leaves nothing behind once removed.

/usr/bin/python3 release_test.py DIST DOTACALC_CLI [unittest arguments]

DOTACALC_CLI is the release's native tool (build-package/bin/dotacalc-cli),
whose --version names the release. The Windows group runs $WINE (wine64)
with the stage's wine environment (scripts/wine_session.sh).
"""
import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

DIST = CLI = VERSION = None

LICENSES = {"LICENSE", "THIRD-PARTY-LICENSES.txt"}
WINDOWS_ENTRIES = {"dotacalc-cli.exe", "dotacalc.exe", "dotacalc.html", "使用说明.txt"} | LICENSES
# The files the web app's worker keeps, and those it does not: the
# one-file page, which index.html opened from disk goes on to, the worker
# itself and the licences.
SITE_FILES = {"index.html", "dotacalc_module.js", "dotacalc_module.wasm", "page.js",
              "manifest.webmanifest", "icons/dotacalc-192.png", "icons/dotacalc-512.png"}
WEB_ENTRIES = SITE_FILES | {"service-worker.js", "dotacalc.html"} | LICENSES
# The third-party code in each zip, by the names THIRD-PARTY-LICENSES.txt
# lists, and a line of each one's licence text.
PAGE_LICENSES = {"uPlot": "Permission is hereby granted, free of charge",
                 "Emscripten": "University of Illinois/NCSA Open Source License"}
WINDOWS_TOOL_LICENSES = {"CLI11": "Redistributions in binary form must reproduce",
                         "JSON for Modern C++": "Permission is hereby granted, free of charge",
                         "MinGW-w64 runtime": "2009-2016 the mingw-w64 project"}
PROJECT_LICENSE = Path(__file__).resolve().parents[2] / "LICENSE"
# The installer's source, which release.sh builds with wixl, and the files
# it installs.
WXS = Path(__file__).resolve().parents[2] / "packaging/windows/dotacalc.wxs"
INSTALLED_FILES = ["dotacalc-cli.exe", "dotacalc.exe", "dotacalc.html"]
# Where the entries to uninstall are kept, for the user and for the machine.
UNINSTALL_ROOTS = ("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
                   "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall")
# What build_site.mjs puts before the page's </head>, its two marks included.
HEAD_BLOCK = re.compile(r"<!-- web app -->\n.*?<!-- end of web app -->\n", re.DOTALL)
# The one-file page's three scripts: the packed module, its glue, the bundle.
PAGE_SCRIPTS = re.compile(r'<script type="application/octet-stream" id="CoreWasm">[^<]*</script>\n'
                          r"<script>(.*?)</script>\n<script>.*?</script>\n", re.DOTALL)
SITE_SCRIPTS = '<script src="dotacalc_module.js"></script>\n<script src="page.js"></script>\n'
ZIP_UTF8_FLAG = 0x800
# Terminal control sequences wine's console writes around its text.
TERMINAL_CONTROLS = re.compile(r"\x1b\[[0-9;?]*[A-Za-z]|\x1b\][^\x07]*\x07|\r")


def native_output(*args):
    return subprocess.run([CLI, *args], capture_output=True, env=dict(os.environ, LC_ALL="C"),
                          check=True).stdout


def release_version():
    """The version the release's tool names: "dotacalc-cli 1.3.0" gives "1.3.0"."""
    line = native_output("--version").decode().strip()
    assert re.fullmatch(r"dotacalc-cli \d+\.\d+\.\d+", line), line
    return line.split()[1]


def dist_path(name):
    return DIST / name.replace("V", VERSION)


def zip_members(name):
    with zipfile.ZipFile(dist_path(name)) as archive:
        return {info.filename: (info, archive.read(info)) for info in archive.infolist()}


class Licenses:
    """A zip's LICENSE and THIRD-PARTY-LICENSES.txt; `members` and `expected`
    (name: a line of its licence) are the test class's."""

    def test_it_carries_the_projects_licence(self):
        self.assertEqual(self.members["LICENSE"][1], PROJECT_LICENSE.read_bytes())

    def test_it_carries_each_third_party_licence_under_its_heading(self):
        text = self.members["THIRD-PARTY-LICENSES.txt"][1].decode("utf-8")
        headings = re.findall(r"^(.+)\n=+\n", text, re.MULTILINE)
        sections = re.split(r"^.+\n=+\n", text, flags=re.MULTILINE)[1:]
        self.assertEqual(len(headings), len(self.expected), headings)
        for (name, line), heading, section in zip(self.expected.items(), headings, sections):
            with self.subTest(name):
                self.assertTrue(heading.startswith(name + " "), heading)
                self.assertIn(name, text.split("\n\n\n")[0], "not in the list at the top")
                self.assertIn(line, section)


class Files(unittest.TestCase):
    def test_dist_holds_the_five_files_of_the_version(self):
        self.assertEqual(sorted(path.name for path in DIST.iterdir()), sorted([
            f"dotacalc_{VERSION}_amd64.deb", f"dotacalc-{VERSION}-windows-x86_64.zip",
            f"dotacalc-{VERSION}-windows-x86_64.msi", f"dotacalc-{VERSION}-web.zip",
            "SHA256SUMS"]))

    def test_the_package_has_the_version(self):
        field = subprocess.run(["dpkg-deb", "--field", dist_path("dotacalc_V_amd64.deb"),
                                "Version"], capture_output=True, text=True, check=True).stdout
        self.assertEqual(field.strip(), VERSION)

    def test_checksums_name_every_file_and_check(self):
        lines = (DIST / "SHA256SUMS").read_text(encoding="utf-8").splitlines()
        listed = {line.split(maxsplit=1)[1].lstrip("*") for line in lines}
        self.assertEqual(listed, {path.name for path in DIST.iterdir()} - {"SHA256SUMS"})
        result = subprocess.run(["sha256sum", "--check", "--strict", "SHA256SUMS"], cwd=DIST,
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


class WindowsZip(Licenses, unittest.TestCase):
    expected = PAGE_LICENSES | WINDOWS_TOOL_LICENSES

    @classmethod
    def setUpClass(cls):
        cls.members = zip_members("dotacalc-V-windows-x86_64.zip")

    def test_it_holds_the_tool_the_page_and_the_notes(self):
        self.assertEqual(set(self.members), WINDOWS_ENTRIES)
        info, _ = self.members["使用说明.txt"]
        self.assertTrue(info.flag_bits & ZIP_UTF8_FLAG, "the name is not marked as UTF-8")

    def test_the_programs_are_64_bit_windows_programs(self):
        # The PE header's machine, and the optional header's subsystem:
        # 3 a console program, 2 a window program.
        for name, subsystem in (("dotacalc-cli.exe", 3), ("dotacalc.exe", 2)):
            with self.subTest(name):
                exe = self.members[name][1]
                self.assertEqual(exe[:2], b"MZ")
                pe = int.from_bytes(exe[0x3C:0x40], "little")
                self.assertEqual(exe[pe:pe + 6], b"PE\0\0\x64\x86")  # machine: x86-64
                self.assertEqual(int.from_bytes(exe[pe + 24 + 68:pe + 24 + 70], "little"),
                                 subsystem)

    def test_the_page_is_the_packages(self):
        with tempfile.TemporaryDirectory() as root:
            subprocess.run(["dpkg-deb", "--extract", dist_path("dotacalc_V_amd64.deb"), root],
                           check=True)
            packaged = Path(root, "usr/share/dotacalc/dotacalc.html").read_bytes()
        self.assertEqual(self.members["dotacalc.html"][1], packaged)

    def test_the_notes_read_in_notepad_in_both_languages(self):
        notes = self.members["使用说明.txt"][1]
        self.assertTrue(notes.startswith(b"\xef\xbb\xbf"), "no UTF-8 byte order mark")
        text = notes[3:].decode("utf-8")
        self.assertNotIn("\n", text.replace("\r\n", ""), "a line end is not CRLF")
        self.assertTrue(text.startswith(f"TolvaDota计算器 {VERSION}"), text[:40])
        for needed in (f"TolvaDota Calculator {VERSION}", "dotacalc.html", "dotacalc-cli --help",
                       "命令提示符", "Command Prompt"):
            self.assertIn(needed, text)
        for leftover in ("@VERSION@", "SPDX"):
            self.assertNotIn(leftover, text)

    def test_the_notes_name_every_file_of_the_zip_in_both_languages(self):
        text = self.members["使用说明.txt"][1][3:].decode("utf-8")
        chinese, english = text.split("TolvaDota Calculator", 1)
        for name in self.members:
            with self.subTest(name):
                self.assertIn(name, chinese)
                self.assertIn(name, english)


class WebZip(Licenses, unittest.TestCase):
    expected = PAGE_LICENSES

    @classmethod
    def setUpClass(cls):
        cls.members = zip_members("dotacalc-V-web.zip")
        cls.page = zip_members("dotacalc-V-windows-x86_64.zip")["dotacalc.html"][1].decode()

    def text(self, name):
        return self.members[name][1].decode("utf-8")

    def test_it_holds_the_site_and_nothing_else(self):
        self.assertEqual(set(self.members), WEB_ENTRIES)

    def test_index_is_the_page_with_the_head_block_and_its_scripts_as_files(self):
        index = self.text("index.html")
        blocks = HEAD_BLOCK.findall(index)
        self.assertEqual(len(blocks), 1)
        self.assertEqual(len(PAGE_SCRIPTS.findall(self.page)), 1)
        self.assertEqual(index.replace(blocks[0], ""), PAGE_SCRIPTS.sub(SITE_SCRIPTS, self.page))
        self.assertIn(f'<meta name="generator" content="dotacalc {VERSION}">', blocks[0])
        self.assertIn('<link rel="manifest" href="manifest.webmanifest">', blocks[0])
        self.assertIn("serviceWorker.register('service-worker.js')", blocks[0])

    def test_the_sites_scripts_are_the_pages_own(self):
        glue = PAGE_SCRIPTS.search(self.page).group(1)
        self.assertEqual(self.text("dotacalc_module.js").replace("</script", "<\\/script"), glue)
        self.assertEqual(self.members["dotacalc_module.wasm"][1][:4], b"\0asm")
        # The site's bundle fetches the module instead of unpacking it.
        bundle = self.text("page.js")
        self.assertIn("createDotacalcModule", bundle)
        for absent in ("CoreWasm", "DecompressionStream"):
            self.assertNotIn(absent, bundle)
            self.assertIn(absent, self.page)

    def test_the_one_file_page_beside_the_site_is_the_windows_zips(self):
        self.assertEqual(self.text("dotacalc.html"), self.page)

    def test_the_page_opened_from_disk_has_no_worker_and_no_manifest(self):
        for absent in ("serviceWorker", 'rel="manifest"'):
            self.assertNotIn(absent, self.page)

    def test_the_manifest_names_what_the_site_has(self):
        manifest = json.loads(self.text("manifest.webmanifest"))
        self.assertEqual(manifest["display"], "standalone")
        self.assertEqual(manifest["start_url"], "./")
        self.assertEqual({icon["src"] for icon in manifest["icons"]},
                         {name for name in WEB_ENTRIES if name.startswith("icons/")})

    def test_the_workers_cache_name_is_the_version_and_the_files_digest(self):
        worker = self.text("service-worker.js")
        files = json.loads(re.search(r"^const SITE_FILES = (\[.*\]);$", worker, re.M).group(1))
        # The one-file page beside the site is kept for use offline too.
        self.assertEqual(set(files), SITE_FILES | {"dotacalc.html"})
        digest = hashlib.sha256()
        for name in files:
            data = self.members[name][1]
            digest.update(f"{name}\n{len(data)}\n".encode() + data)
        self.assertIn(f"const CACHE_NAME = 'dotacalc-{VERSION}-{digest.hexdigest()[:12]}';",
                      worker)


def wine_run(*args, cwd):
    """Runs wine with `args` in `cwd`, its output to pipes."""
    return subprocess.run([os.environ["WINE"], *args], cwd=cwd, capture_output=True,
                          timeout=120)


def console_text(command, cwd):
    """What a terminal shows when cmd.exe runs `command` under wine with a
    console of its own (wine's console on a pseudo-terminal), without the
    terminal's control sequences and carriage returns."""
    leader, follower = os.openpty()
    try:
        process = subprocess.Popen([os.environ["WINE"], "cmd", "/c", command], cwd=cwd,
                                   stdin=follower, stdout=follower, stderr=follower,
                                   start_new_session=True)
    finally:
        os.close(follower)
    shown = bytearray()
    try:
        while chunk := os.read(leader, 65536):
            shown += chunk
    except OSError:  # the terminal is gone once every writer has ended
        pass
    finally:
        os.close(leader)
    process.wait(timeout=120)
    return TERMINAL_CONTROLS.sub("", shown.decode("utf-8", errors="replace"))


class WindowsTool(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        cls.folder = Path(cls.scratch.name)
        with zipfile.ZipFile(dist_path("dotacalc-V-windows-x86_64.zip")) as archive:
            archive.extractall(cls.folder)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def test_the_default_report_is_the_native_tools_byte_for_byte(self):
        result = wine_run("dotacalc-cli.exe", cwd=self.folder)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertEqual(result.stdout, native_output())
        self.assertTrue(result.stdout.decode().startswith("-------------------------------\n"
                                                          "1等级时英雄\n"))

    def test_it_names_the_release(self):
        result = wine_run("dotacalc-cli.exe", "--version", cwd=self.folder)
        self.assertEqual(result.stdout, f"dotacalc-cli {VERSION}\n".encode())

    def test_a_console_shows_chinese_and_keeps_its_code_page(self):
        report = native_output("--level=6").decode()
        message = "dotacalc-cli: --bonus-str (额外力量): \"x\" is not an integer\n"
        for code_page in (936, 437):
            with self.subTest(code_page=code_page):
                shown = console_text(f"chcp {code_page} & dotacalc-cli.exe --level=6 & "
                                     f"dotacalc-cli.exe --bonus-str=x & chcp", self.folder)
                page_line = f"Active code page: {code_page}\n"
                self.assertTrue(shown.startswith(page_line), shown[:80])
                self.assertIn(page_line + report, shown)
                self.assertIn(message, shown)
                self.assertTrue(shown.endswith(page_line), shown[-80:])


def msi_table(table, msi=None):
    """The rows of one table of an MSI (the release's by default), as lists
    of columns."""
    msi = msi or dist_path("dotacalc-V-windows-x86_64.msi")
    text = subprocess.run(["msiinfo", "export", msi, table],
                          capture_output=True, text=True, check=True).stdout
    return [line.split("\t") for line in text.splitlines()[3:]]


def older_version(version):
    """A version before `version`: its last non-zero field one lower, e.g.
    "1.3.0" gives "1.2.0" and "1.3.2" gives "1.3.1"."""
    fields = [int(field) for field in version.split(".")]
    last = max(at for at, field in enumerate(fields) if field > 0)
    fields[last] -= 1
    return ".".join(str(field) for field in fields)


def build_msi(folder, version, msi):
    """wixl's installer of the files in `folder` as `version`, the way
    release.sh builds the release's."""
    subprocess.run(["wixl", "-a", "x64", "-D", f"Version={version}", "-o", str(msi), str(WXS)],
                   cwd=folder, capture_output=True, check=True)


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def registry_keys(root):
    """What `reg query ROOT /s` prints, as {key: {value name: data}}; {}
    when ROOT does not exist."""
    result = wine_run("reg", "query", root, "/s", cwd=DIST)
    keys, values = {}, None
    for line in result.stdout.decode(errors="replace").splitlines():
        if line.startswith("HKEY_"):
            values = keys.setdefault(line.strip(), {})
        elif line.startswith("    ") and values is not None:
            name, _, data = line.strip().partition("    ")
            values[name] = data.partition("    ")[2]
    return keys


class WindowsInstaller(unittest.TestCase):
    """The MSI's tables, an install, a run and a removal under wine, and an
    older version that the release replaces."""

    @classmethod
    def setUpClass(cls):
        cls.msi = dist_path("dotacalc-V-windows-x86_64.msi")
        profile = Path(os.environ["WINEPREFIX"], "drive_c/users", os.environ.get("USER", "root"))
        cls.installed = profile / "AppData/Local/dotacalc"
        cls.entry = profile / "AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
        zipped = zip_members("dotacalc-V-windows-x86_64.zip")
        cls.release_files = {name: zipped[name][1] for name in INSTALLED_FILES}

    def msiexec(self, *args):
        """msiexec's exit status for `args`, an MSI path among them."""
        args = [windows_path(arg) if isinstance(arg, Path) else arg for arg in args]
        return wine_run("msiexec", *args, "/qn", cwd=DIST).returncode

    def installed_products(self):
        """The uninstall entries of the calculator, {product code: version}:
        wine keeps a user's in the machine's list, Windows in the user's."""
        products = {}
        for root in UNINSTALL_ROOTS:
            for key, values in registry_keys(root).items():
                if values.get("DisplayName") == "TolvaDota Calculator":
                    products[key.rpartition("\\")[2]] = values.get("DisplayVersion")
        return products

    def installed_files(self):
        return {path.name: path.read_bytes() for path in self.installed.iterdir()}

    def assert_nothing_left(self):
        self.assertFalse(self.installed.exists())
        self.assertFalse((self.entry / "TolvaDota Calculator.lnk").exists())
        self.assertEqual(self.installed_products(), {})
        self.assertEqual(registry_keys("HKCU\\Software\\Tolvaris"), {})

    def test_its_tables_name_the_version_the_files_and_the_start_menu_entry(self):
        properties = dict(row[:2] for row in msi_table("Property"))
        self.assertEqual(properties["ProductVersion"], VERSION)
        self.assertEqual(properties["ProductName"], "TolvaDota Calculator")
        self.assertIn("UpgradeCode", properties)
        self.assertEqual({row[2] for row in msi_table("File")}, set(INSTALLED_FILES))
        shortcuts = msi_table("Shortcut")
        self.assertEqual([(row[1], row[4]) for row in shortcuts],
                         [("ProgramMenuFolder", "[INSTALLDIR]dotacalc.exe")])

    def test_its_tables_replace_an_older_version_and_refuse_a_newer_one(self):
        upgrade_code = dict(row[:2] for row in msi_table("Property"))["UpgradeCode"]
        # UpgradeCode, VersionMin, VersionMax, Language, Attributes, Remove,
        # ActionProperty: every version below this one is found and removed;
        # one above it is only found, and the launch condition then stops.
        self.assertEqual(sorted(msi_table("Upgrade")), [
            [upgrade_code, "", VERSION, "", "1", "", "WIX_UPGRADE_DETECTED"],
            [upgrade_code, VERSION, "", "", "2", "", "WIX_DOWNGRADE_DETECTED"],
        ])
        self.assertIn("NOT WIX_DOWNGRADE_DETECTED", [row[0] for row in msi_table("LaunchCondition")])
        sequence = {row[0]: int(row[2]) for row in msi_table("InstallExecuteSequence")}
        self.assertLess(sequence["FindRelatedProducts"], sequence["LaunchConditions"])
        self.assertLess(sequence["InstallValidate"], sequence["RemoveExistingProducts"])
        self.assertLess(sequence["RemoveExistingProducts"], sequence["InstallInitialize"])

    def test_it_installs_runs_and_uninstalls_under_wine(self):
        self.assertEqual(self.msiexec("/i", self.msi), 0)
        try:
            self.assertEqual(sorted(path.name for path in self.installed.iterdir()),
                             INSTALLED_FILES)
            self.assertTrue((self.entry / "TolvaDota Calculator.lnk").is_file())
            listed = wine_run("uninstaller", "--list", cwd=DIST).stdout.decode(errors="replace")
            self.assertIn("TolvaDota Calculator", listed)
            result = wine_run(str(self.installed / "dotacalc-cli.exe"), "--version", cwd=DIST)
            self.assertEqual(result.stdout.decode(), f"dotacalc-cli {VERSION}\n")
        finally:
            self.assertEqual(self.msiexec("/x", self.msi), 0)
        self.assertFalse(self.installed.exists())
        self.assertFalse((self.entry / "TolvaDota Calculator.lnk").exists())

    def test_it_replaces_an_older_version_and_an_older_one_does_not_replace_it(self):
        older = older_version(VERSION)
        with tempfile.TemporaryDirectory() as scratch:
            # The older installer, of the same source with stand-in files.
            folder = Path(scratch, "older")
            folder.mkdir()
            older_files = {name: f"{name} {older}\n".encode() for name in INSTALLED_FILES}
            for name, data in older_files.items():
                (folder / name).write_bytes(data)
            older_msi = Path(scratch, f"dotacalc-{older}-windows-x86_64.msi")
            build_msi(folder, older, older_msi)
            self.assertEqual(self.msiexec("/i", older_msi), 0)
            try:
                self.assertEqual(list(self.installed_products().values()), [older])
                self.assertEqual(self.installed_files(), older_files)
                self.assertEqual(self.msiexec("/i", self.msi), 0)
                self.assertEqual(list(self.installed_products().values()), [VERSION])
                self.assertEqual(self.installed_files(), self.release_files)
                # The older installer run again is refused and changes nothing.
                self.assertNotEqual(self.msiexec("/i", older_msi), 0)
                self.assertEqual(list(self.installed_products().values()), [VERSION])
                self.assertEqual(self.installed_files(), self.release_files)
            finally:
                # Whichever is still there; the other's removal has nothing to do.
                self.msiexec("/x", self.msi)
                self.msiexec("/x", older_msi)
        self.assert_nothing_left()


if __name__ == "__main__":
    DIST = Path(sys.argv[1]).resolve()
    CLI = os.path.abspath(sys.argv[2])
    VERSION = release_version()
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]], verbosity=2)
