#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks, then configures and builds.
# Sourced by run.sh and test.sh; BUILD_DIR names the build folder.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}

PACKAGES=(
    g++ cmake ninja-build pkg-config ccache
    qt6-base-dev libgl-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    fonts-wine fonts-liberation2 fonts-dejavu-core
    libgtest-dev libbenchmark-dev
    xvfb xauth xdotool imagemagick x11-utils poppler-utils
    dbus at-spi2-core python3 python3-dbus
    desktop-file-utils appstream dpkg-dev lintian fakeroot
)

missing_packages() {
    local package
    for package in "${PACKAGES[@]}"; do
        if [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" != "install ok installed" ]; then
            printf '%s\n' "$package"
        fi
    done
}

install_missing() {
    local missing
    mapfile -t missing < <(missing_packages)
    if [ "${#missing[@]}" -eq 0 ]; then
        return
    fi
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Run this as root, then try again:"
        echo "  apt-get update && apt-get install -y ${missing[*]}"
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# ccache keeps what was compiled before, so that a second clone or a build
# after a small change compiles only what changed. Paths are hashed relative
# to the clone, so every clone on the machine shares the cache; the settings
# let it reuse the precompiled headers.
export CCACHE_BASEDIR=$ROOT
export CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=pch_defines,time_macros

# The sources are compiled in batches of eight files each (cmake/UnityBatches.cmake):
# the headers and the code they generate are compiled once a batch instead of
# once a file, which makes a build from nothing about three times as fast,
# and the batches are the same in every clone, so the cache serves them all.
configure_and_build() {
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_UNITY_BUILD=OFF -DTRIDENI_UNITY_BATCH_SIZE=8 \
        "$@" >/dev/null
    cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}

install_missing
