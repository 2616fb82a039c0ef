# SPDX-License-Identifier: MIT
"""Writes THIRD-PARTY-LICENSES.txt for a zip of the release: the licence of
every other project's code that a file of the zip carries, each with what
it is, its version, where in the zip it is, and its licence as its source
ships it (the chart library's LICENSE from npm, the others' copyright files
from the Debian packages the build used).

/usr/bin/python3 write_third_party_licenses.py [--copyright] OUT PART...

PART names what the download carries: "page" (dotacalc.html or the web app:
the chart library, Emscripten's glue and C and C++ libraries in the
module), "windows-tool" (dotacalc-cli.exe and dotacalc.exe: the tool's
option parser and JSON library and the MinGW-w64 runtime both are linked
with) and "linux-tool"
(the Debian package's dotacalc-cli: its option parser and JSON library,
both compiled in; Qt and the C and C++ runtimes are packages of their own).
With --copyright OUT is the Debian package's copyright file: the
calculator's own LICENSE first, then the same list and licences. Example:
write_third_party_licenses.py build/zip/THIRD-PARTY-LICENSES.txt page
windows-tool writes the five licences of the Windows zip.
"""
import json
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
UPLOT = ROOT / "web" / "node_modules" / "uplot"


def debian_version(package):
    """The installed version of a Debian package, e.g. "3.1.6~dfsg-5"."""
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True,
                          text=True, check=True).stdout


def debian_component(name, package, where):
    return {"name": name, "version": debian_version(package), "where": where,
            "text": pathlib.Path(f"/usr/share/doc/{package}/copyright")}


def tool_components(program):
    """The libraries compiled into the command-line tool `program`."""
    return [
        debian_component("CLI11", "libcli11-dev", f"{program}, its option parser"),
        debian_component("JSON for Modern C++ (nlohmann/json)", "nlohmann-json3-dev",
                         f"{program}, its JSON output"),
    ]


def components(part):
    """The third-party code of `part`, each as name, version, where and the
    path of its licence text."""
    if part == "page":
        uplot_version = json.loads((UPLOT / "package.json").read_text())["version"]
        return [
            {"name": "uPlot", "version": uplot_version, "text": UPLOT / "LICENSE",
             "where": "the chart of all levels, inside the page's script"},
            debian_component(
                "Emscripten", "emscripten",
                "the core's WebAssembly module: its JavaScript glue and the C and C++ libraries "
                "compiled into it (musl libc, libc++, libc++abi, compiler-rt); the whole of "
                "Emscripten's licensing, as Debian gives it"),
        ]
    if part == "linux-tool":
        return tool_components("dotacalc-cli")
    if part == "windows-tool":
        return tool_components("dotacalc-cli.exe") + [
            debian_component(
                "MinGW-w64 runtime", "mingw-w64-x86-64-dev",
                "dotacalc-cli.exe and dotacalc.exe, each linked statically with it; the GCC "
                "runtime libraries they are also linked with (libstdc++, libgcc) are GPL-3.0 "
                "with the GCC Runtime Library Exception, which puts no condition on a program "
                "built with them"),
        ]
    raise SystemExit(f"write_third_party_licenses.py: unknown part {part!r}")


def licenses_text(parts):
    """The file's text: a list of the components, then each licence under
    a heading of its own."""
    listed = [component for part in parts for component in components(part)]
    lines = ["Third-party code in this download, and its licences.",
             "The calculator's own licence is in LICENSE.", ""]
    lines += [f"- {c['name']} {c['version']}: {c['where']}." for c in listed]
    for c in listed:
        heading = f"{c['name']} {c['version']}"
        lines += ["", "", heading, "=" * len(heading), "",
                  c["text"].read_text(encoding="utf-8").rstrip("\n")]
    return "\n".join(lines) + "\n"


def copyright_text(parts):
    """The Debian package's copyright file: LICENSE, then licenses_text."""
    own = (ROOT / "LICENSE").read_text(encoding="utf-8").rstrip("\n")
    return own + "\n\n\n" + licenses_text(parts).replace(
        "The calculator's own licence is in LICENSE.", "The calculator's own licence is above.")


def main():
    arguments = sys.argv[1:]
    as_copyright = arguments[:1] == ["--copyright"]
    if as_copyright:
        arguments = arguments[1:]
    if len(arguments) < 2:
        raise SystemExit("usage: write_third_party_licenses.py [--copyright] OUT PART...")
    out, parts = pathlib.Path(arguments[0]), arguments[1:]
    text = copyright_text(parts) if as_copyright else licenses_text(parts)
    out.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
