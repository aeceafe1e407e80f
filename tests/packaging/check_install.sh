#!/usr/bin/env bash
# Installs the build into a scratch root and checks what a desktop needs to
# offer the program: the executable, a valid menu entry, valid AppStream
# metainfo, the icon in every theme size, the manual page and the copyright.
# usage: check_install.sh BUILD_DIR SCRATCH_ROOT APP_ID ICON_SIZE...
set -euo pipefail
build=$1 root=$2 app_id=$3
shift 3
icon_sizes=("$@")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Width and height from a PNG's header, as "WxH".
png_size() {
    local bytes
    read -ra bytes < <(od -An -tu1 -j16 -N8 "$1")
    echo "$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))x$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))"
}

rm -rf "$root"
cmake --install "$build" --prefix "$root/usr" >/dev/null
share=$root/usr/share
desktop=$share/applications/$app_id.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml

[ -x "$root/usr/bin/trideni" ] || fail "no executable usr/bin/trideni"

report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate has remarks: $report"
for line in "Name=Třídění čísel podle velikosti" "Exec=trideni" "Icon=trideni" "Type=Application"; do
    grep -qxF "$line" "$desktop" || fail "the menu entry lacks the line '$line'"
done
grep -q '^Comment=.*[áčďéěíňóřšťúůýž]' "$desktop" || fail "the menu entry has no Czech comment"
grep -q '^Categories=Education;' "$desktop" || fail "the menu entry is not in the Education category"

# validate-tree also checks that the metainfo's launchable names the
# installed menu entry.
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

grep -q '<svg' "$share/icons/hicolor/scalable/apps/trideni.svg" || fail "no scalable icon"
for size in "${icon_sizes[@]}"; do
    png=$share/icons/hicolor/${size}x${size}/apps/trideni.png
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    actual=$(png_size "$png")
    [ "$actual" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $actual"
done

gzip -t "$share/man/man1/trideni.1.gz" || fail "the manual page is not a valid gzip file"
grep -q '^License: MIT$' "$share/doc/trideni/copyright" || fail "the copyright file names no licence"
gzip -t "$share/doc/trideni/changelog.gz" || fail "the changelog is not a valid gzip file"
echo "installed tree is complete and valid"
