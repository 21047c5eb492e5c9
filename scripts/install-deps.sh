#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages the project needs, skipping those already there.
# Usage: scripts/install-deps.sh [build|test|package] ...
#   build    what building and starting the program needs
#   test     what the test command needs on top (sanitizers, fuzzer, X server for the scripts)
#   package  what building and checking the Debian package needs on top
# A user who is not root needs sudo.
set -euo pipefail

build_packages=(
  g++ cmake ninja-build pkgconf
  qt6-base-dev libgl-dev libfontconfig-dev
  fonts-liberation2 fontconfig qt6-translations-l10n
  x11-utils
)
test_packages=(
  appstream
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  xvfb xauth xdotool time imagemagick desktop-file-utils openbox
)
package_packages=(
  dpkg-dev file debootstrap desktop-file-utils imagemagick lintian appstream
)

groups=("${@:-build}")
packages=("${build_packages[@]}")
for group in "${groups[@]}"; do
  case $group in
    build) ;;
    test) packages+=("${test_packages[@]}") ;;
    package) packages+=("${package_packages[@]}") ;;
    *) echo "usage: $0 [build|test|package] ..." >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
# The same package may be named by two groups.
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)

echo "Installing: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || {
    echo "Installing ${missing[*]} needs root: run this as root or install sudo." >&2; exit 1; }
  as_root=(sudo)
fi
# sudo resets the environment, so the variable goes in through env.
# Another apt may be running (an unattended upgrade): wait for it rather than fail.
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
