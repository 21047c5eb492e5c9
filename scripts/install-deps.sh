#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages the project needs, skipping those already there.
# Usage: scripts/install-deps.sh [build|test|package|windows] ...
#   build    what building and starting the program needs
#   test     what the test command needs on top (sanitizers, fuzzer, X server, Windows builds)
#   package  what building and checking the Debian package needs on top
#   windows  what building the Windows program needs on top (the test group includes it)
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
  llvm  # llvm-symbolizer: sanitizer and fuzzer reports name functions and lines
  xvfb xauth xdotool time imagemagick desktop-file-utils openbox
  weston qt6-wayland  # the window natively on Wayland, on weston's headless and X11 back ends
)
# The cross compilers, wixl for the Windows Installer packages, and Wine to run the Windows builds'
# tests (wine32 for the 32-bit one; fonts-wine for the fonts Windows has: the caption buttons'
# symbols, "MS Sans Serif").
windows_packages=(
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix zip wixl
  wine wine64 wine32:i386 fonts-wine
)
test_packages+=("${windows_packages[@]}")
# msiinfo, msiextract and unzip: the version check and the installer test read the packages back.
test_packages+=(msitools unzip)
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
    windows) packages+=("${windows_packages[@]}") ;;
    *) echo "usage: $0 [build|test|package|windows] ..." >&2; exit 2 ;;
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
# A package for another architecture (wine32:i386) needs that architecture enabled first.
for p in "${missing[@]}"; do
  [[ $p == *:* ]] || continue
  arch=${p#*:}
  dpkg --print-foreign-architectures | grep -qx "$arch" || "${as_root[@]}" dpkg --add-architecture "$arch"
done
# sudo resets the environment, so the variable goes in through env.
# Another apt may be running (an unattended upgrade): wait for it rather than fail.
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
