#!/usr/bin/env bash
# Runs lintian on the Debian package; fails on any error or warning and lists
# the remaining informational tags. Exits 77 (skipped) without lintian.
# usage: lint_deb.sh PACKAGE_DIR
set -euo pipefail
output=$1
if ! command -v lintian >/dev/null; then
    echo "lintian is not installed"
    exit 77
fi
lintian --display-info --pedantic --fail-on error,warning "$(ls "$output"/trideni_*.deb)" 2>&1 |
    { grep -v "^running with root privileges" || true; }
