#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# The import's sources are its arguments: other version labels and other
# files give other tables, the shipped ones are the defaults, and a file that
# is not there is named. Exits 77 (skipped) where the shared data is absent.
#
#   import_sources_test.py IMPORT_SCRIPT SHARED_DATA_DIR COMMITTED_DATA_DIR
import os
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77


def read(path):
  with open(path, encoding='utf-8', newline='') as file:
    return file.read()


def run_import(script, *arguments):
  """The script's completed run with `arguments`."""
  return subprocess.run([sys.executable, script] + list(arguments), capture_output=True,
                        text=True)


def main(script, shared_dir, committed_dir):
  if not os.path.isdir(shared_dir):
    print('no shared game data at %s: skipped' % shared_dir)
    return SKIPPED
  failures = []

  def expect(condition, what):
    if not condition:
      failures.append(what)

  with tempfile.TemporaryDirectory() as work:
    # Another patch: the same files under other names, other labels.
    patch_dir = os.path.join(work, 'patch')
    os.makedirs(patch_dir)
    shutil.copy(os.path.join(shared_dir, 'items-2014-07.txt'),
                os.path.join(patch_dir, 'items-patch.txt'))
    out = os.path.join(work, 'out')
    run = run_import(script, '--data', shared_dir, '--out', out,
                     '--item-file', os.path.join(patch_dir, 'items-patch.txt'),
                     '--hero-version', 'Test heroes 9.99', '--item-version', 'Test items 9.98')
    expect(run.returncode == 0, 'the import of another patch failed: ' + run.stderr)
    if run.returncode == 0:
      expect(read(os.path.join(out, 'versions.tsv')) ==
             'table\tversion\nheroes\tTest heroes 9.99\nitems\tTest items 9.98\n',
             'versions.tsv does not hold the labels given')
      heroes = read(os.path.join(out, 'heroes.tsv'))
      expect(heroes == read(os.path.join(committed_dir, 'heroes.tsv')).replace(
          'Dota 2 6.78 (July 2013), ', 'Test heroes 9.99, '),
             'heroes.tsv differs from the shipped one by more than its label')
      items = read(os.path.join(out, 'items.tsv'))
      expect(items == read(os.path.join(committed_dir, 'items.tsv')).replace(
          '6.81 (July 2014), items-2014-07.txt', 'Test items 9.98, items-patch.txt').replace(
          '6.81 (July 2014), items-curated.tsv (not in items-2014-07.txt)',
          'Test items 9.98, items-curated.tsv (not in items-patch.txt)'),
             'items.tsv differs from the shipped one by more than its label and file name')
    # A source file that is not there is named, and nothing is written.
    missing = os.path.join(work, 'missing')
    run = run_import(script, '--data', shared_dir, '--out', missing, '--names', 'no-names.tsv')
    expect(run.returncode == 1 and 'no-names.tsv' in run.stderr,
           'a missing source file is not named: %d %s' % (run.returncode, run.stderr))
    expect(not os.path.exists(missing), 'tables written without their names')
  for failure in failures:
    print(failure)
  return 1 if failures else 0


if __name__ == '__main__':
  sys.exit(main(*sys.argv[1:4]))
