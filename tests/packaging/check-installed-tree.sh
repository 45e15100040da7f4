#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Installs the build into a scratch root and checks what a desktop finds there: the programs, a
# valid desktop entry, the theme icons and AppStream metadata.
#   check-installed-tree.sh BUILD_DIR WINDOW_ICON.xpm PROGRAM...
set -euo pipefail
build=$1 xpm=$2
shift 2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream identify:imagemagick \
  compare:imagemagick python3:python3; do
  command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is missing (apt-get install ${tool#*:})"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr

for program in "$@"; do
  [[ -f $usr/bin/$program && -x $usr/bin/$program ]] || fail "bin/$program is not installed"
done

desktop=$usr/share/applications/velmora.desktop
[[ -f $desktop ]] || fail "share/applications/velmora.desktop is not installed"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects velmora.desktop"
grep -qx 'Exec=velmora' "$desktop" || fail "the desktop entry does not run velmora"
grep -qx 'Icon=velmora' "$desktop" || fail "the desktop entry does not name the velmora icon"
categories=$(sed -n 's/^Categories=//p' "$desktop" | tr ';' '\n')
for category in Education Science; do
  grep -qx "$category" <<<"$categories" || fail "the desktop entry is not in category $category"
done

png=$usr/share/icons/hicolor/32x32/apps/velmora.png
[[ -f $png ]] || fail "the 32x32 theme icon is not installed"
read -r width height colours < <(identify -format '%w %h %k\n' "$png")
[[ $width == 32 && $height == 32 ]] || fail "the theme icon is ${width}x${height}, not 32x32"
((colours <= 16)) || fail "the theme icon has $colours colours, more than 16"
compare -metric AE "$xpm" "$png" null: 2>/dev/null || fail "the theme icon is not the window icon"

svg=$usr/share/icons/hicolor/scalable/apps/velmora.svg
[[ -f $svg ]] || fail "the scalable theme icon is not installed"
# Parsed as XML: the icon theme's loaders reject a malformed file without a word.
python3 - "$svg" <<'PY' || fail "the scalable icon is not a well-formed SVG on the 32x32 grid"
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
sys.exit(root.tag != "{http://www.w3.org/2000/svg}svg" or root.get("viewBox") != "0 0 32 32")
PY

metainfos=("$usr"/share/metainfo/*.metainfo.xml)
[[ ${#metainfos[@]} == 1 && -f ${metainfos[0]} ]] || fail "expected one AppStream metainfo file"
metainfo=${metainfos[0]}
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $(basename "$metainfo")"
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
[[ $(basename "$metainfo") == "$id.metainfo.xml" ]] || fail "the metainfo file is not named $id"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[[ -f $usr/share/applications/$launchable ]] || fail "the metainfo launches $launchable, not installed"
echo "installed tree OK: $(cd "$root" && find . -type f | sort | tr '\n' ' ')"
