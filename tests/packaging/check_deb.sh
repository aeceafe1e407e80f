#!/usr/bin/env bash
# Checks the Debian package: its control fields, that every library the
# executable links and everything it loads at run time is a dependency, and
# that its files unpack into a fresh root where they belong.
# usage: check_deb.sh PACKAGE_DIR APP_ID [SCREENSHOT_URL]
set -euo pipefail
output=$1 app_id=$2 screenshot_url=${3:-}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

deb=$(ls "$output"/trideni_*.deb)
[ "$(dpkg-deb --field "$deb" Package)" = trideni ] || fail "the package is not named trideni"
[ "$(dpkg-deb --field "$deb" Section)" = education ] || fail "the package is not in section education"
# What we ship names no made-up address: no placeholder domain, no no-reply mailbox.
placeholder='example\.(org|com|net)|\.example\b|noreply|no-reply'
fields=$(dpkg-deb --field "$deb")
! grep -qiE "$placeholder" <<<"$fields" || fail "a control field holds a placeholder address: $fields"
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
mapfile -t depended < <(tr ',' '\n' <<<"$depends" | sed -E 's/^ +//; s/[ (].*//')

# A loop, not a pipe into grep -q: under pipefail, grep leaving at its first
# match can kill the writer with SIGPIPE and fail the whole pipeline.
depends_on() {
    local package
    for package in "${depended[@]}"; do
        [ "$package" = "$1" ] && return 0
    done
    return 1
}

root=$output/root
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
executable=$root/usr/bin/trideni
[ -x "$executable" ] || fail "no usr/bin/trideni in the package"

# The packages that own the libraries the executable links on this machine.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
mapfile -t libraries < <(readelf -d "$executable" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
owners=$(dpkg -S "${libraries[@]/#/*/$multiarch/}")
for library in "${libraries[@]}"; do
    owner=$(grep -m1 "/$multiarch/$library\$" <<<"$owners" | cut -d: -f1)
    depends_on "$owner" || fail "$library comes from '$owner', which is not a dependency"
done
# Loaded at run time, never linked: the X11 platform plugin, Qt's own Czech
# texts and the fonts.
for package in qt6-qpa-plugins qt6-translations-l10n fonts-wine fonts-liberation2 fonts-dejavu-core; do
    depends_on "$package" || fail "$package is not a dependency"
done

for file in usr/share/applications/$app_id.desktop usr/share/metainfo/$app_id.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/trideni.svg usr/share/icons/hicolor/48x48/apps/trideni.png \
    usr/share/man/man1/trideni.1.gz usr/share/doc/trideni/copyright usr/share/doc/trideni/changelog.gz; do
    [ -f "$root/$file" ] || fail "no $file in the package"
done
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
! grep -qiE "$placeholder" "$metainfo" || fail "the metainfo holds a placeholder address"
if [ -z "$screenshot_url" ]; then
    ! grep -q '<screenshot' "$metainfo" || fail "the metainfo shows a screenshot though none was given"
else
    grep -qF "<image>$screenshot_url</image>" "$metainfo" || fail "the metainfo lacks the screenshot"
fi
man_cs=$root/usr/share/man/cs/man1/trideni.1.gz
[ -f "$man_cs" ] || fail "no Czech manual page"
grep -q '^\.SH KLÁVESY' <<<"$(zcat "$man_cs")" || fail "the Czech manual page lists no keys"
grep -q '^\.SH KEYS' <<<"$(zcat "$root/usr/share/man/man1/trideni.1.gz")" ||
    fail "the English manual page lists no keys"
stray=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '^\./usr/\(bin\|share\)/' | grep -vx '\./usr/\?' || true)
[ -z "$stray" ] || fail "files outside usr/bin and usr/share: $stray"
echo "package is complete"
