#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Makes the Debian package with cpack into a scratch folder and checks what dpkg sees: the name,
# the installed files, and Depends naming every Qt 6 library the programs link, the CJK font of
# the captions and Qt's platform plugins.
#   check-debian-package.sh BUILD_DIR PROGRAM...
set -euo pipefail
build=$1
shift

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in dpkg-shlibdeps:dpkg-dev dpkg-deb:dpkg objdump:binutils; do
  command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is missing (apt-get install ${tool#*:})"
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log") || {
  cat "$out/cpack.log" >&2
  fail "cpack -G DEB failed"
}
debs=("$out"/velmora_*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "cpack made no single velmora_*.deb"
deb=${debs[0]}
[[ $(dpkg-deb -f "$deb" Package) == velmora ]] || fail "the package is not called velmora"

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in "${@/#/./usr/bin/}" ./usr/share/applications/velmora.desktop \
  ./usr/share/icons/hicolor/32x32/apps/velmora.png \
  ./usr/share/icons/hicolor/scalable/apps/velmora.svg; do
  grep -qx "$file" <<<"$contents" || fail "the package lacks $file"
done
grep -q '^\./usr/share/metainfo/.*\.metainfo\.xml$' <<<"$contents" || fail "no AppStream metadata"

depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
requires() { grep -qx "$1" <<<"$names" || fail "Depends lacks $1 ($2): $depends"; }
requires fonts-noto-cjk "the Japanese captions"
requires qt6-qpa-plugins "the window's platform plugin"

dpkg-deb -x "$deb" "$out/root"
qt_libraries=$(for program in "$@"; do objdump -p "$out/root/usr/bin/$program"; done |
  awk '$1 == "NEEDED" && $2 ~ /^libQt6/ {print $2}' | sort -u)
[[ -n $qt_libraries ]] || fail "the programs link no Qt 6 library"
for library in $qt_libraries; do
  owner=$(dpkg -S "*/$library" 2>/dev/null | head -1 | cut -d: -f1)
  [[ -n $owner ]] || fail "no installed package holds $library"
  requires "$owner" "for $library"
done
echo "package OK: $(basename "$deb"), Depends: $depends"
