#!/usr/bin/env bash
# Runs lintian on the Debian package; fails on any error or warning and lists
# the remaining informational tags. Exits 77 (skipped) without lintian.
# A build that names no maintainer address (the default: the project invents
# none) cannot give the Maintainer field and the changelog's signature line
# the address Debian requires; those two tags are then left out and a note
# says how to set one. With an address, nothing is left out.
# usage: lint_deb.sh PACKAGE_DIR MAINTAINER
set -euo pipefail
output=$1 maintainer=$2
if ! command -v lintian >/dev/null; then
    echo "lintian is not installed"
    exit 77
fi
options=(--display-info --pedantic --fail-on error,warning)
if ! [[ "$maintainer" =~ \<[^@\>]+@[^\>]+\> ]]; then
    echo "NOTE: the maintainer \"$maintainer\" has no e-mail address; set TRIDENI_MAINTAINER to publish the package"
    options+=(--suppress-tags malformed-contact,syntax-error-in-debian-changelog)
fi
lintian "${options[@]}" "$(ls "$output"/trideni_*.deb)" 2>&1 |
    { grep -v "^running with root privileges" || true; }
