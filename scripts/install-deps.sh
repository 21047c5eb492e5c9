#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages the project needs, skipping those already there.
# Usage: scripts/install-deps.sh [build|test|package|windows|web] ...
#   build    what building and starting the program needs
#   test     what the test command needs on top (sanitizers, fuzzer, X server, Windows builds,
#            the web page)
#   package  what building and checking the Debian package needs on top
#   windows  what building the Windows program needs on top (the test group includes it)
#   web      what building, serving and testing the web page needs on top (the test group
#            includes it): emscripten, node and npm for the browser test's puppeteer-core,
#            the three engines the page is tested in (Debian's chromium, firefox-esr, and
#            WebKitGTK's WebKitWebDriver with its MiniBrowser, on an Xvfb screen, and glibc's
#            locale sources to give it a language), the caption font and fonttools to cut it
#            down, python3 to serve
# A user who is not root needs sudo.
set -euo pipefail

build_packages=(
  g++ cmake ninja-build pkgconf
  qt6-base-dev libgl-dev libfontconfig-dev
  libboost-dev  # Boost.Multiprecision, header-only: the exact working
  fonts-liberation2 fontconfig qt6-translations-l10n
  x11-utils
)
test_packages=(
  appstream
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  llvm  # llvm-symbolizer: sanitizer and fuzzer reports name functions and lines
  clang-format  # the layout of every C++ source, checked by the tests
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
web_packages=(
  emscripten esbuild nodejs npm chromium fonts-liberation2 python3 python3-fonttools zip unzip
  ca-certificates
  firefox-esr webkit2gtk-driver locales xvfb
)
test_packages+=("${web_packages[@]}")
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
    web) packages+=("${web_packages[@]}") ;;
    *) echo "usage: $0 [build|test|package|windows|web] ..." >&2; exit 2 ;;
  esac
done

# A node.js from outside Debian (NodeSource's, say) carries its own npm and conflicts with
# Debian's npm package: an npm command already there is taken as it is.
missing=()
for p in "${packages[@]}"; do
  [[ $p == npm ]] && command -v npm >/dev/null && continue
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
