# SPDX-License-Identifier: MIT
"""Writes a zip of a folder's files that is the same bytes for the same files.

/usr/bin/python3 write_zip.py OUT.zip FOLDER

Every file under FOLDER goes in, by its path relative to FOLDER, in sorted
order, deflated, with the time SOURCE_DATE_EPOCH (seconds since 1970, UTC)
when it is set and the current time otherwise, and no owner or extra
fields. Names are UTF-8 with the zip's UTF-8 flag, so Windows and every
other system read "使用说明.txt" as such. Example: write_zip.py
dist/site.zip build/app gives a zip whose first entry is "icons/..." .
"""
import os
import pathlib
import sys
import time
import zipfile


def entry_time():
    """The entries' time as a zip keeps it (local fields, 1980 at the
    earliest): SOURCE_DATE_EPOCH, else now."""
    seconds = int(os.environ.get("SOURCE_DATE_EPOCH", time.time()))
    return max(time.gmtime(seconds)[:6], (1980, 1, 1, 0, 0, 0))


def folder_files(folder):
    """The files under `folder` as (path in the zip, path on disk), sorted
    by the zip path: "icons/dotacalc-192.png" before "index.html"."""
    files = [path for path in folder.rglob("*") if path.is_file()]
    return sorted((path.relative_to(folder).as_posix(), path) for path in files)


def write_zip(out, folder):
    stamp = entry_time()
    with zipfile.ZipFile(out, "w") as archive:
        for name, path in folder_files(folder):
            info = zipfile.ZipInfo(name, date_time=stamp)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16  # rw-r--r-- where unzip sets modes
            archive.writestr(info, path.read_bytes(), compresslevel=9)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: write_zip.py OUT.zip FOLDER")
    write_zip(sys.argv[1], pathlib.Path(sys.argv[2]))


if __name__ == "__main__":
    main()
