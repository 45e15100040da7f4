#!/bin/bash
# SPDX-License-Identifier: Apache-2.0
# Prints a digest of every picture velmora-export writes: each picture kind, circuit, marked state
# and view, as SVG and as PNG at scales 1, 1.5 and 2. Two builds whose lists differ draw something
# differently; a change that must keep the pictures compares its list before and after.
#   scripts/picture-digests.sh build-default/tools/velmora-export > before.txt
set -euo pipefail
export_program=${1:?usage: scripts/picture-digests.sh VELMORA-EXPORT}
for circuit in cz cx; do
  views=4
  [[ $circuit == cx ]] && views=16
  for marked in 0 1 2 3 4 5 6 7; do
    for picture in strip marked view; do
      for ((view = 0; view < views; view++)); do
        for format in svg png:1 png:1.5 png:2; do
          scale=${format#*:}
          [[ $format == svg ]] && scale=1
          digest=$("$export_program" picture "$picture" --circuit "$circuit" --marked "$marked" \
            --view "$view" --format "${format%%:*}" --scale "$scale" --output - | sha256sum)
          echo "$picture $circuit marked $marked view $view ${format} ${digest%% *}"
        done
      done
    done
  done
done
