#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Builds the source as a packager's helper does: Unix Makefiles, CMake's default generator (the
# "makefiles" preset), in a build folder outside the tree on VELMORA_JOBS processors, then
# `cmake --install` into a staging root with DESTDIR; the programs and the files a package ships
# must be there, and the programs must answer.
#   check-makefiles-build.sh SOURCE_DIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
cd "$source"
source scripts/presets.sh
velmora_configure makefiles "$work/build" >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; fail "configuring with Unix Makefiles failed"; }
grep -q '^CMAKE_GENERATOR:INTERNAL=Unix Makefiles$' "$work/build/CMakeCache.txt" ||
  fail "the build folder was not made for Unix Makefiles"
cmake --build "$work/build" -j "$VELMORA_JOBS" >"$work/build.log" 2>&1 ||
  { tail -40 "$work/build.log" >&2; fail "building with Unix Makefiles failed"; }
DESTDIR=$work/root cmake --install "$work/build" --prefix /usr >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install with DESTDIR failed"; }

usr=$work/root/usr
for file in bin/velmora bin/velmora-export share/man/man1/velmora.1.gz \
  share/man/man1/velmora-export.1.gz share/applications/org.velmora.Velmora.desktop \
  share/metainfo/org.velmora.Velmora.metainfo.xml share/doc/velmora/copyright; do
  [[ -s $usr/$file ]] || fail "$file is not in the staging root"
done
# Nothing outside the staging root's /usr.
strays=$(find "$work/root" -mindepth 1 -maxdepth 1 ! -name usr)
[[ -z $strays ]] || fail "installed outside /usr: $strays"
"$usr/bin/velmora" --version | grep -q '^velmora ' || fail "the installed velmora gives no version"
"$usr/bin/velmora-export" table --circuit cz --marked 0 | grep -q '8' ||
  fail "the installed velmora-export writes no table"
echo "built with Unix Makefiles in $work, installed with DESTDIR: all there"
