#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Builds Velmora and opens its window.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh run
# Only the program: the tests stay as a folder's cache has them (off unless ./test.sh turned them
# on), so this needs none of their packages on a fresh machine.
cmake --preset run >/dev/null
cmake --build --preset run
exec build/app/velmora
