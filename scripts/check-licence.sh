#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that whoever gets the program gets its licence and the way to its source: that LICENSE
# is the GNU GPL version 3's whole text; that every carrier of the CMake project's version holds
# it as LICENSE.txt with Windows line ends (both Windows zips and both Windows Installer
# packages, the web zip); that the Windows zips' read-me, the packages' installed-apps comment
# and the web page's about box name this version's source archive; and that the archive,
# dist/plane-intersection-<version>-source.tar.gz, is there and holds this version's source and
# licence. Fails naming each carrier that falls short.
# Usage: scripts/check-licence.sh [windows] [web]   (default: both)
#   after scripts/build-windows.sh and scripts/build-web.sh respectively (dist/)
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/lib/build.sh
source scripts/lib/cleanup.sh
work=$(mktemp -d)
on_exit rm -rf "$work"
problems=()

kinds=("$@")
[[ ${#kinds[@]} -gt 0 ]] || kinds=(windows web)
version=$(project_version)

# The GPL version 3 as the FSF publishes it (and Debian installs it as
# /usr/share/common-licenses/GPL-3): its text does not change.
gpl3_sha256=3972dc9744f6499f0f9b2dbf76696f2ae7ad8af9b23dde66d6af86c9dfb36986
[[ $(sha256sum <LICENSE | cut -d' ' -f1) == "$gpl3_sha256" ]] ||
  problems+=("LICENSE is not the GNU General Public License version 3's whole text")
sed 's/$/\r/' LICENSE >"$work/LICENSE.txt"

# Whether the file $2, the licence that carrier $1 holds, is LICENSE with Windows line ends.
check_carried_licence() {
  if [[ ! -s $2 ]]; then
    problems+=("$1 holds no LICENSE.txt")
  elif ! cmp -s "$2" "$work/LICENSE.txt"; then
    problems+=("$1's LICENSE.txt is not LICENSE's whole text with Windows line ends")
  fi
}

archive_name=plane-intersection-$version-source.tar.gz
archive=dist/$archive_name
if [[ ! -f $archive ]]; then
  problems+=("no $archive, the source of the version $version")
else
  mkdir "$work/source"
  tar -xzf "$archive" -C "$work/source"
  source_top=$work/source/plane-intersection-$version
  if [[ ! -f $source_top/CMakeLists.txt ]]; then
    problems+=("$archive holds no plane-intersection-$version/CMakeLists.txt")
  else
    found=$(cd "$source_top" && project_version) || found=""
    [[ $found == "$version" ]] || problems+=("$archive holds the source of ${found:-no version}, not $version")
    cmp -s "$source_top/LICENSE" LICENSE || problems+=("$archive's LICENSE is not the licence's whole text")
  fi
fi

for kind in "${kinds[@]}"; do
  case $kind in
    windows)
      for arch in i686 x86_64; do
        zip=dist/plane-intersection-$version-windows-$arch.zip
        msi=dist/plane-intersection-$version-windows-$([[ $arch == x86_64 ]] && echo x64 || echo x86).msi
        if [[ -f $zip ]]; then
          unzip -p "$zip" LICENSE.txt >"$work/$arch-zip-LICENSE.txt" 2>/dev/null || true
          check_carried_licence "$zip" "$work/$arch-zip-LICENSE.txt"
          unzip -p "$zip" BERIME.txt 2>/dev/null | grep -qF "$archive_name" ||
            problems+=("$zip's BERIME.txt does not name $archive_name")
        else
          problems+=("no $zip")
        fi
        if [[ -f $msi ]]; then
          msiextract -C "$work/$arch-msi" "$msi" >/dev/null
          installed=$(find "$work/$arch-msi" -name LICENSE.txt)
          check_carried_licence "$msi" "${installed:-/dev/null}"
          comments=$(msiinfo export "$msi" Property | tr -d '\r' |
            awk -F'\t' '$1 == "ARPCOMMENTS" { print $2 }')
          [[ $comments == *LICENSE.txt* && $comments == *"$archive_name"* ]] ||
            problems+=("$msi's installed-apps comment names not LICENSE.txt and $archive_name: $comments")
        else
          problems+=("no $msi")
        fi
      done
      ;;
    web)
      zip=dist/plane-intersection-$version-web.zip
      if [[ -f $zip ]]; then
        unzip -p "$zip" "plane-intersection-$version-web/LICENSE.txt" >"$work/web-LICENSE.txt" \
          2>/dev/null || true
        check_carried_licence "$zip" "$work/web-LICENSE.txt"
        unzip -p "$zip" "plane-intersection-$version-web/index.html" 2>/dev/null |
          grep -qF "$archive_name" || problems+=("$zip's index.html does not name $archive_name")
      else
        problems+=("no $zip")
      fi
      ;;
    *)
      echo "usage: $0 [windows] [web]" >&2
      exit 2
      ;;
  esac
done

if [[ ${#problems[@]} -gt 0 ]]; then
  printf 'FAIL: %s\n' "${problems[@]}" >&2
  exit 1
fi
echo "The licence's whole text in every carrier of $version (${kinds[*]}), its source in $archive."
