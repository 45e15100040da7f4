#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Installs the build into a scratch root and checks what a desktop, a software centre and
# Debian's policy find there: the programs, licence and changelog, manual pages that say what
# --help says, a valid desktop entry, the theme icons and AppStream metadata.
#   check-installed-tree.sh BUILD_DIR WINDOW_ICON.xpm VERSION PROGRAM...
set -euo pipefail
build=$1 xpm=$2 version=$3
shift 3

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream identify:imagemagick \
  compare:imagemagick python3:python3 man:man-db groff:groff-base \
  dpkg-parsechangelog:dpkg-dev; do
  command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is missing (apt-get install ${tool#*:})"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr

for program in "$@"; do
  [[ -f $usr/bin/$program && -x $usr/bin/$program ]] || fail "bin/$program is not installed"
done

# Compressed as Debian policy asks: gzip at its best, without the name and time stamp that
# would make two builds differ (bytes 4 to 7 are the time stamp, byte 8 says -9).
debian_gzip() {
  [[ -f $1 ]] || fail "${1#"$root"} is not installed"
  gzip -t "$1" || fail "${1#"$root"} is not a whole gzip file"
  [[ $(od -An -tx1 -j3 -N6 "$1" | tr -d ' ') == 000000000002 ]] ||
    fail "${1#"$root"} keeps a name or a time stamp, or is not compressed with -9"
}

# Licence and changelog.
doc=$usr/share/doc/velmora
[[ -f $doc/copyright ]] || fail "share/doc/velmora/copyright is not installed"
head -1 "$doc/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in Debian's copyright format 1.0"
grep -qx 'License: Apache-2.0' "$doc/copyright" || fail "the copyright file names no Apache-2.0"
grep -q '/usr/share/common-licenses/Apache-2.0' "$doc/copyright" ||
  fail "the copyright file does not point to Debian's copy of the licence"
debian_gzip "$doc/changelog.gz"
changelog=$root/changelog
zcat "$doc/changelog.gz" >"$changelog"
[[ $(dpkg-parsechangelog -l "$changelog" -S Version) == "$version" ]] ||
  fail "the changelog's newest entry is not $version"
[[ $(dpkg-parsechangelog -l "$changelog" --all -S Version | tail -1) == 1.0.0 ]] ||
  fail "the changelog does not go back to 1.0.0"

# Manual pages: every section that section 1 has, no warning when rendered, and every option
# of --help.
for program in "$@"; do
  page=$usr/share/man/man1/$program.1.gz
  debian_gzip "$page"
  sections=$(zcat "$page" | sed -n 's/^\.SH "\{0,1\}\([^"]*\)"\{0,1\}$/\1/p')
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES "SEE ALSO"; do
    grep -qx "$section" <<<"$sections" || fail "$program.1 has no $section section"
  done
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >"$root/$program.txt") ||
    fail "man cannot render $program.1"
  [[ -z $warnings ]] || fail "man warns on $program.1: $warnings"
  # The options of --help's Options list and of the page's OPTIONS items, by name.
  listed=$("$usr/bin/$program" --help | sed -n '/^Options:/,/^$/s/^  \(-[^ ]*\( -[^ ]*\)*\).*/\1/p' |
    grep -oE -- '--?[a-z-]+' | sort -u)
  items=$(zcat "$page" | awk '/^\.SH/ {options = $2 == "OPTIONS"} options && item {print} {item = /^\.TP/}' |
    sed 's/\\f[BIR]//g; s/\\-/-/g' |
    grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | grep -oE -- '--?[a-z-]+' | sort -u)
  [[ -n $listed ]] || fail "$program --help lists no options"
  [[ $listed == "$items" ]] ||
    fail "$program.1 has the options $(echo $items), $program --help $(echo $listed)"
  python3 "$(dirname "$0")/check-man-options.py" "$page" "$root/$program.txt" "$usr/bin/$program" ||
    fail "$program.1's options are not --help's as a reader copies them"
done
# The Japanese pages: the same program, sections in Japanese, rendered without a warning, and the
# English page's options, each with a Japanese sentence.
for program in "$@"; do
  page=$usr/share/man/ja/man1/$program.1.gz
  debian_gzip "$page"
  sections=$(zcat "$page" | sed -n 's/^\.SH "\{0,1\}\([^"]*\)"\{0,1\}$/\1/p')
  for section in 名前 書式 説明 オプション 終了ステータス 例 関連項目; do
    grep -qx "$section" <<<"$sections" || fail "ja/$program.1 has no $section section"
  done
  # Rendered from a copy outside man/ja/, where man-db does not know the language: the page
  # gives groff its own break points, as any renderer needs them for Japanese.
  cp "$page" "$root/$program.ja.1.gz"
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$root/$program.ja.1.gz" 2>&1 \
    >"$root/$program.ja.txt") || fail "man cannot render ja/$program.1"
  [[ -z $warnings ]] || fail "man warns on ja/$program.1: $warnings"
  python3 - "$page" "$usr/share/man/man1/$program.1.gz" <<'PY' ||
import gzip, re, sys
def items(path):
    lines = gzip.open(path, "rt", encoding="utf-8").read().splitlines()
    found, section = {}, None
    for at, line in enumerate(lines):
        if line.startswith(".SH"):
            section = line
        elif line == ".TP" and at + 2 < len(lines) and lines[at + 1].startswith("\\fB\\-"):
            found[(section, lines[at + 1])] = lines[at + 2]
    return found
japanese, english = items(sys.argv[1]), items(sys.argv[2])
terms = lambda found: sorted(term for _, term in found)
problems = []
if terms(japanese) != terms(english):
    problems.append("options %s, the English page %s" % (terms(japanese), terms(english)))
for (_, term), text in japanese.items():
    if not re.search("[\u3040-\u30ff\u4e00-\u9fff]", text) or not text.endswith("\u3002"):
        problems.append("%s: %r is no Japanese sentence" % (term, text))
print("; ".join(problems), file=sys.stderr)
sys.exit(1 if problems else 0)
PY
    fail "ja/$program.1's options are not the English page's, in Japanese"
done
if [[ " $* " == *" velmora-export "* ]]; then
  # The eight marked states: twice the basis state (twice the first qubit's value plus the
  # second's) plus the qubit that carries the minus sign.
  for marked in 0 1 2 3 4 5 6 7; do
    basis=$((marked / 2)) qubit=(first second)
    grep -qE "^ *$marked +$basis +$((basis / 2)) +$((basis % 2)) +the ${qubit[marked % 2]} qubit$" \
      "$root/velmora-export.txt" || fail "velmora-export.1 maps marked state $marked wrongly"
  done
fi

# Desktop entry and AppStream metadata, named by the one component id. Hints are allowed only
# where the file says why (the two main menu categories: a teaching program in both menus).
metainfos=("$usr"/share/metainfo/*.metainfo.xml)
[[ ${#metainfos[@]} == 1 && -f ${metainfos[0]} ]] || fail "expected one AppStream metainfo file"
metainfo=${metainfos[0]}
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
[[ $(basename "$metainfo") == "$id.metainfo.xml" ]] || fail "the metainfo file is not named $id"
desktop=$usr/share/applications/$id.desktop
[[ -f $desktop ]] || fail "share/applications/$id.desktop is not installed"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[[ $launchable == "$id.desktop" ]] || fail "the metainfo launches $launchable, not $id.desktop"

validation=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $validation"
unexplained=$(grep -v 'contains more than one main category' <<<"$validation" || true)
[[ -z $unexplained ]] || fail "desktop-file-validate: $unexplained"
grep -qx 'Exec=velmora' "$desktop" || fail "the desktop entry does not run velmora"
grep -qx 'Icon=velmora' "$desktop" || fail "the desktop entry does not name the velmora icon"
grep -qx 'Exec=velmora --language en' "$desktop" ||
  fail "the desktop entry has no action for the English captions"
# Japanese names for the entry and its action, Japanese words for the rest.
[[ $(grep -c '^Name\[ja\]=.' "$desktop") == 2 ]] ||
  fail "the desktop entry or its action has no Name[ja]"
for key in GenericName Comment Keywords; do
  grep -q "^$key\[ja\]=.*[^ -~]" "$desktop" || fail "the desktop entry has no Japanese $key[ja]"
done
categories=$(sed -n 's/^Categories=//p' "$desktop" | tr ';' '\n')
for category in Education Science; do
  grep -qx "$category" <<<"$categories" || fail "the desktop entry is not in category $category"
done

validation=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) ||
  fail "appstreamcli rejects $(basename "$metainfo"): $validation"
unexplained=$(grep -E '^[EWIP]: ' <<<"$validation" | grep -v ' cid-contains-uppercase-letter ' ||
  true)
[[ -z $unexplained ]] || fail "appstreamcli: $unexplained"
python3 - "$metainfo" "$version" <<'PY' || fail "the metainfo lacks what a software centre shows"
import sys, xml.etree.ElementTree as ET
component = ET.parse(sys.argv[1]).getroot()
releases = [r.get("version") for r in component.iterfind("releases/release")]
problems = [what for what, good in (
    ("project_license", component.findtext("project_license") == "Apache-2.0"),
    ("metadata_license", component.findtext("metadata_license") in ("CC0-1.0", "FSFAP")),
    ("description", len(component.findall("description/p")) > 0),
    ("Japanese name, summary and description",
     all(component.find("%s[@{http://www.w3.org/XML/1998/namespace}lang='ja']" % tag) is not None
         for tag in ("name", "summary", "description/p", "description/ul/li"))),
    ("content_rating", component.find("content_rating[@type='oars-1.1']") is not None),
    ("release " + sys.argv[2], releases[:1] == [sys.argv[2]]),
) if not good]
print(", ".join(problems), file=sys.stderr)
sys.exit(1 if problems else 0)
PY

# Icons: every size of the theme rendered from the SVG, the 32 x 32 one the window icon's
# picture (anti-aliased where the window's is not).
for size in 16 22 24 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/velmora.png
  [[ -f $png ]] || fail "the ${size}x${size} theme icon is not installed"
  [[ $(identify -format '%m %w %h' "$png") == "PNG $size $size" ]] ||
    fail "the ${size}x${size} theme icon is $(identify -format '%m %wx%h' "$png")"
done
difference=$(compare -metric RMSE "$xpm" "$usr/share/icons/hicolor/32x32/apps/velmora.png" \
  null: 2>&1 | sed 's/.*(\(.*\))/\1/') || true
python3 -c "import sys; sys.exit(not float(sys.argv[1]) < 0.1)" "$difference" ||
  fail "the 32x32 theme icon is not the window icon's picture (RMSE $difference)"

svg=$usr/share/icons/hicolor/scalable/apps/velmora.svg
[[ -f $svg ]] || fail "the scalable theme icon is not installed"
# Parsed as XML: the icon theme's loaders reject a malformed file without a word.
python3 - "$svg" <<'PY' || fail "the scalable icon is not a well-formed SVG on the 32x32 grid"
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
sys.exit(root.tag != "{http://www.w3.org/2000/svg}svg" or root.get("viewBox") != "0 0 32 32")
PY
echo "installed tree OK: $(cd "$root" && find . -type f | sort | tr '\n' ' ')"
