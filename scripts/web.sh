#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Builds the page: the window's Qt-free layers compiled by emscripten into build-web/, one
# self-contained file, build-web/web/velmora.html, that works from file:// and any static host.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build-web}
# Debian's emscripten finds its JavaScript modules there; a node that is not Debian's own does
# not look there by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$folder" -j "${VELMORA_JOBS:-$(nproc)}"
echo "velmora: the page is $folder/web/velmora.html"
