#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the tests and the benchmark need, and the packages given
# as arguments (what one script alone needs); does nothing when all are present.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config clang-format
    qt6-base-dev qt6-multimedia-dev libgl-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libtag1-dev libmpg123-dev libebur128-dev libgtest-dev
    lame mp3val mpg123 ffmpeg hyperfine time pulseaudio dbus-daemon mpgtx python3-mutagen cuetools
    strace
    desktop-file-utils xvfb xauth
    help2man appstream lintian dpkg-dev bash-completion zsh fish
    openbox xdotool x11-utils xclip pulseaudio-utils at-spi2-core python3-pyatspi
    gstreamer1.0-tools gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    gstreamer1.0-plugins-base-apps mediainfo
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
