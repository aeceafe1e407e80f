#!/usr/bin/env bash
# Builds the Debian package of this build into a scratch folder.
# usage: build_deb.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail
build=$1 output=$2
rm -rf "$output"
cd "$build"
cpack -G DEB -B "$output" >/dev/null
ls "$output"/trideni_*.deb
