#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Fails when the committed data/heroes.tsv, data/items.tsv, data/skills.tsv,
# data/items-fight.tsv or data/versions.tsv differ from what scripts/import_game_data.py writes from
# the shared game data with its shipped files and labels; exits 77 (skipped)
# where that data is absent.
#
#   tables_match_test.py IMPORT_SCRIPT SHARED_DATA_DIR COMMITTED_DATA_DIR
import difflib
import os
import subprocess
import sys
import tempfile

SKIPPED = 77
TABLES = ('heroes.tsv', 'items.tsv', 'skills.tsv', 'items-fight.tsv', 'versions.tsv')


def read(path):
  """The file's text, or None when it is missing."""
  try:
    with open(path, encoding='utf-8', newline='') as file:
      return file.read()
  except FileNotFoundError:
    return None


def differences(committed_dir, written_dir):
  """A unified diff (at most 40 lines a table) of every committed table
  against the written one; empty when they agree."""
  report = []
  for name in TABLES:
    committed = read(os.path.join(committed_dir, name))
    written = read(os.path.join(written_dir, name))
    if committed is None:
      report.append('data/%s is missing' % name)
      continue
    if committed != written:
      diff = list(difflib.unified_diff(committed.splitlines(), (written or '').splitlines(),
                                       'data/' + name + ' (committed)',
                                       name + ' (written now)', lineterm='', n=0))
      report.extend(diff[:40])
  return report


def main(script, shared_dir, committed_dir):
  if not os.path.isdir(shared_dir):
    print('no shared game data at %s: skipped' % shared_dir)
    return SKIPPED
  with tempfile.TemporaryDirectory() as written_dir:
    run = subprocess.run([sys.executable, script, '--data', shared_dir, '--out', written_dir],
                         capture_output=True, text=True)
    if run.returncode != 0:
      print('the import failed:\n' + run.stderr)
      return 1
    report = differences(committed_dir, written_dir)
  if report:
    print('\n'.join(report))
    print('the committed tables differ from the shared data: run '
          'scripts/import_game_data.py and commit data/')
    return 1
  return 0


if __name__ == '__main__':
  sys.exit(main(*sys.argv[1:4]))
