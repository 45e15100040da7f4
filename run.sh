#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Builds Velmora and opens its window.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh run
source scripts/presets.sh
# Only the program, in build-run/ (CMakePresets.json): no tests, so this needs none of their
# packages on a fresh machine.
velmora_configure run
cmake --build --preset run -j "$VELMORA_JOBS"
exec build-run/app/velmora
