#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Installs the page tests' npm packages, as their lock file pins them, into a folder of the build.
set -eu
here=$(dirname "$0")
mkdir -p "$1"
cp "$here/package.json" "$here/package-lock.json" "$1/"
cd "$1"
exec npm ci --no-audit --no-fund --loglevel=error
