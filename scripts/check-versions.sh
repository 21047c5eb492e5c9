#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that everything carrying the program's version carries the CMake project's: the Debian
# changelog's latest entry, the AppStream release, the Windows zips' and installers' names, the
# installers' ProductVersion, and both .exe files' version resource. Also that each installer
# holds the very .exe of its zip. Fails naming each disagreement.
# Usage: scripts/check-versions.sh
#   after the Linux build in build/ and scripts/build-windows.sh (build-windows-*/, dist/)
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/lib/build.sh
source scripts/lib/cleanup.sh
work=$(mktemp -d)
on_exit rm -rf "$work"
problems=()
disagree() { problems+=("$1: $2, not $version"); }

version=$(project_version)
IFS=. read -r major minor patch <<<"$version"

changelog=$(sed -n '1s/^plane-intersection (\([^)]*\)).*/\1/p' packaging/debian/changelog)
[[ $changelog == "$version" ]] || disagree packaging/debian/changelog "${changelog:-no version}"

for metainfo in build/packaging/*.metainfo.xml; do
  release=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2 || true)
  [[ $release == "$version" ]] || disagree "$metainfo's latest release" "${release:-none}"
done

for arch in i686 x86_64; do
  exe=build-windows-$arch/app/win32/plane-intersection.exe
  zip=dist/plane-intersection-$version-windows-$arch.zip
  msi=dist/plane-intersection-$version-windows-$([[ $arch == x86_64 ]] && echo x64 || echo x86).msi
  for file in "$exe" "$zip" "$msi"; do
    [[ -f $file ]] || problems+=("no $file")
  done
  [[ -f $exe && -f $zip && -f $msi ]] || continue

  # The version resource, as windres writes it back out.
  resource=$("$arch-w64-mingw32-windres" -i "$exe" -O rc)
  for field in FILEVERSION PRODUCTVERSION; do
    found=$(sed -n "s/^ *$field \\(.*\\)/\\1/p" <<<"$resource")
    [[ $found == "$major, $minor, $patch, 0" ]] || disagree "$exe's $field" "${found:-none}"
  done
  for field in FileVersion ProductVersion; do
    found=$(sed -n "s/^ *VALUE \"$field\", \"\\(.*\\)\"/\\1/p" <<<"$resource")
    [[ $found == "$version" ]] || disagree "$exe's $field" "${found:-none}"
  done

  found=$(msiinfo export "$msi" Property | tr -d '\r' |
    awk -F'\t' '$1 == "ProductVersion" { print $2 }')
  [[ $found == "$version" ]] || disagree "$msi's ProductVersion" "${found:-none}"

  mkdir -p "$work/$arch"
  unzip -q -d "$work/$arch/zip" "$zip" plane-intersection.exe
  msiextract -C "$work/$arch/msi" "$msi" >/dev/null
  installed=$(find "$work/$arch/msi" -name plane-intersection.exe)
  cmp -s "$work/$arch/zip/plane-intersection.exe" "$installed" ||
    problems+=("$msi installs another plane-intersection.exe than $zip holds")
  cmp -s "$work/$arch/zip/plane-intersection.exe" "$exe" ||
    problems+=("$zip holds another plane-intersection.exe than $exe")
done

if [[ ${#problems[@]} -gt 0 ]]; then
  printf 'FAIL: %s\n' "${problems[@]}" >&2
  exit 1
fi
echo "Version $version everywhere: the Debian changelog, AppStream, the zips, the installers, the .exe files."
