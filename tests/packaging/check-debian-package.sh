#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Makes the Debian package with cpack into a scratch folder and checks what dpkg and lintian
# see: the name, the installed files, Depends naming every Qt 6 library the programs link, a
# Japanese font for the captions and Qt's platform plugins; and no lintian error or warning, and
# no other tag than those the suppression file lists with a reason.
#   check-debian-package.sh BUILD_DIR SUPPRESSIONS PROGRAM...
set -euo pipefail
build=$1 suppressions=$2
shift 2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in dpkg-shlibdeps:dpkg-dev dpkg-deb:dpkg objdump:binutils lintian:lintian; do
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
pages=()
for program in "$@"; do pages+=("./usr/share/man/man1/$program.1.gz"); done
for file in "${@/#/./usr/bin/}" "${pages[@]}" ./usr/share/applications/org.velmora.Velmora.desktop \
  ./usr/share/doc/velmora/copyright ./usr/share/doc/velmora/changelog.gz \
  ./usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/velmora.png \
  ./usr/share/icons/hicolor/scalable/apps/velmora.svg ./usr/share/velmora/web/velmora.html; do
  grep -qx "$file" <<<"$contents" || fail "the package lacks $file"
done
grep -q '^\./usr/share/metainfo/.*\.metainfo\.xml$' <<<"$contents" || fail "no AppStream metadata"

depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
requires() { grep -qx "$1" <<<"$names" || fail "Depends lacks $1 ($2): $depends"; }
# Noto CJK, or a smaller font that provides fonts-japanese-gothic.
tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ *$//' | grep -qx 'fonts-noto-cjk | fonts-japanese-gothic' ||
  fail "Depends lacks fonts-noto-cjk | fonts-japanese-gothic for the captions: $depends"
requires qt6-qpa-plugins "the window's platform plugin"
# Qt's Japanese for the dialogs of a Japanese window: recommended, as the window works without it.
dpkg-deb -f "$deb" Recommends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | grep -qx qt6-translations-l10n ||
  fail "Recommends lacks qt6-translations-l10n for Qt's Japanese dialogs"

dpkg-deb -x "$deb" "$out/root"
qt_libraries=$(for program in "$@"; do objdump -p "$out/root/usr/bin/$program"; done |
  awk '$1 == "NEEDED" && $2 ~ /^libQt6/ {print $2}' | sort -u)
[[ -n $qt_libraries ]] || fail "the programs link no Qt 6 library"
for library in $qt_libraries; do
  owner=$(dpkg -S "*/$library" 2>/dev/null | head -1 | cut -d: -f1)
  [[ -n $owner ]] || fail "no installed package holds $library"
  requires "$owner" "for $library"
done
# lintian as Debian runs it on an upload, with every tag shown.
lintian -i -I -E --pedantic "$deb" >"$out/lintian.log" 2>&1 || {
  cat "$out/lintian.log" >&2
  fail "lintian failed"
}
tags=$(sed -n 's/^\([A-Z]\): velmora[^:]*: \([a-z0-9+.-]*\).*/\1 \2/p' "$out/lintian.log" | sort -u)
allowed=$(sed -n 's/^\([a-z0-9+.-]*\): *[^ ].*/\1/p' "$suppressions")
while read -r kind tag; do
  [[ -n $tag ]] || continue
  if [[ $kind == E || $kind == W ]] || ! grep -qx "$tag" <<<"$allowed"; then
    grep -E "^[EWIPX]: " "$out/lintian.log" >&2
    fail "lintian: $kind $tag is neither fixed nor listed with a reason in $(basename "$suppressions")"
  fi
done <<<"$tags"
echo "package OK: $(basename "$deb"), Depends: $depends, lintian tags: ${tags:-none}"
