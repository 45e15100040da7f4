#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Installs the Debian packages that a purpose needs: "run" (build and open the window), "test"
# (build and run every test) or "package" (build the Debian package with cpack). Safe to run
# again; as a normal user it only says what to install.
set -euo pipefail

run_packages=(g++ make cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libxkbcommon-dev
  fonts-noto-cjk fonts-vlgothic fonts-dejavu-core fontconfig librsvg2-bin qt6-l10n-tools qt6-tools-dev
  qt6-translations-l10n)
# The benchmarks' start-up watcher needs libxdamage-dev; their instruction counts, valgrind;
# presentation mode's end-to-end test, a real window manager (openbox); format.Check, clang-format.
# The copied table is read back by LibreOffice Calc, as a teacher pastes it; the screen reader's
# end-to-end test runs Orca, speaking through espeak-ng, with the screen-reader setting that
# gsettings writes to dconf.
test_packages=("${run_packages[@]}" clang-format googletest libgtest-dev libgmock-dev libbenchmark-dev
  libxdamage-dev valgrind clang libclang-rt-14-dev xvfb xauth xdotool xclip x11-utils imagemagick
  openbox
  desktop-file-utils appstream dpkg-dev file python3 lintian man-db groff-base poppler-utils
  dbus at-spi2-core python3-pyatspi locales
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libglib2.0-bin dconf-gsettings-backend
  dconf-service
  emscripten chromium chromium-driver python3-selenium firefox-esr
  libreoffice-calc-nogui)
# CPackDeb needs file, and dpkg-shlibdeps (dpkg-dev) for the package's Depends.
# The package holds the page in a browser, which emscripten builds.
package_packages=("${run_packages[@]}" dpkg-dev file emscripten)

case "${1:-}" in
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  package) wanted=("${package_packages[@]}") ;;
  *) echo "usage: scripts/deps.sh run|test|package" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$package")
done
# The page's tests take axe-core from npm (tests/web/package-lock.json); a node that brings its
# own npm needs no Debian npm, which would not install beside it.
[[ ${1:-} == test ]] && ! command -v npm >/dev/null && missing+=(npm)
((${#missing[@]} == 0)) && exit 0

if ((EUID != 0)); then
  echo "velmora: some packages are missing; install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "velmora: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
