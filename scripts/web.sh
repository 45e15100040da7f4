#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Builds the page: the window's Qt-free layers compiled by emscripten (the "web" preset) into
# build-web/ or FOLDER, one self-contained file, FOLDER/web/velmora.html, that works from
# file:// and any static host.
#   scripts/web.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/presets.sh
folder=${1:-build-web}
# Debian's emscripten finds its JavaScript modules there; a node that is not Debian's own does
# not look there by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
velmora_configure web "$folder" emcmake
cmake --build "$folder" -j "$VELMORA_JOBS"
echo "velmora: the page is $folder/web/velmora.html"
