#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program for 32-bit (i686) and 64-bit (x86_64) Windows with mingw-w64 and
# packs each as dist/plane-intersection-<version>-windows-<arch>.zip holding
# plane-intersection.exe, its read-me (BERIME.txt) and the licence's whole text (LICENSE.txt),
# and as the Windows Installer package dist/plane-intersection-<version>-windows-<x86|x64>.msi
# (wixl) with the same .exe and licence. Beside them, the source they were built from:
# dist/plane-intersection-<version>-source.tar.gz. Fails if an .exe imports any DLL that is not
# Windows' own. The version is the CMake project's.
# Usage: scripts/build-windows.sh [--with-tests]
#   --with-tests  also builds the core test suite for both (build-windows-<arch>/tests), the
#                 window test's reader of the working's view and the package of the next version
#                 that the installer test upgrades to
set -euo pipefail
cd "$(dirname "$0")/.."

tests=OFF
[[ ${1:-} == --with-tests ]] && tests=ON

scripts/install-deps.sh windows
source scripts/lib/build.sh
source scripts/lib/source-archive.sh

# What Windows itself provides; an import of anything else would need a DLL beside the .exe.
windows_dlls="kernel32.dll user32.dll gdi32.dll comctl32.dll ole32.dll oleaut32.dll \
oleacc.dll uxtheme.dll msvcrt.dll advapi32.dll shell32.dll"

version=$(project_version)
mkdir -p dist
for arch in i686 x86_64; do
  build=build-windows-$arch
  # -O2: GCC 12 sees false overlaps in the standard library's string code at -O3.
  targets="plane-intersection msi"
  [[ $tests == ON ]] && targets+=" core_tests msi_next windows_view_text"
  configure_and_build "$build" "$targets" -DCMAKE_TOOLCHAIN_FILE="cmake/mingw-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DPLANE_WERROR=ON \
    -DPLANE_TESTS=$tests

  exe=$build/app/win32/plane-intersection.exe
  mapfile -t imports < <("$arch-w64-mingw32-objdump" -p "$exe" |
    sed -n 's/^\s*DLL Name: //p' | tr '[:upper:]' '[:lower:]')
  for dll in "${imports[@]}"; do
    [[ " $windows_dlls " == *" $dll "* ]] || {
      echo "$exe imports $dll, which Windows does not provide." >&2; exit 1; }
  done
  echo "$exe ($(stat -c %s "$exe") bytes) imports only Windows' own: ${imports[*]}"

  zip=dist/plane-intersection-$version-windows-$arch.zip
  rm -f "$zip"
  zip -q -j -X "$zip" "$exe" "$build/packaging/windows/BERIME.txt" "$build/LICENSE.txt"
  echo "Wrote $zip"

  # Windows Installer names the two kinds of Windows x86 and x64.
  msi=dist/plane-intersection-$version-windows-$([[ $arch == x86_64 ]] && echo x64 || echo x86).msi
  cp "$build/packaging/windows/plane-intersection.msi" "$msi"
  echo "Wrote $msi"
done

write_source_archive "$version"
