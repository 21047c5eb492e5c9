#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows Installer packages under Wine, each in a Wine prefix of its own made afresh:
#   - a truncated package gets Windows Installer's own error and changes nothing;
#   - the package asks for no elevation, and silently installs for the user alone: the files,
#     the Start-menu entry (its target, its icon), the entry in the list of installed apps;
#   - the installed program starts from where the entry points and closes with exit code 0;
#   - the same package again repairs a damaged installation;
#   - the package of the next version replaces it (one copy remains), and the older one
#     cannot go back over the newer;
#   - uninstalling leaves no file, shortcut, folder or registry value of the package behind;
#   - installed for every user (ALLUSERS=1), it goes to Program Files, and leaves nothing either.
# A failing step says what it found.
# Usage: scripts/windows-installer-test.sh BUILD-DIR...
#   BUILD-DIR: a Windows build of scripts/build-windows.sh --with-tests (app/win32/
#   plane-intersection.exe, packaging/windows/plane-intersection.msi and -next.msi)
set -euo pipefail
cd "$(dirname "$0")/.."
[[ $# -ge 1 ]] || { echo "usage: $0 BUILD-DIR..." >&2; exit 2; }

source scripts/lib/cleanup.sh
source scripts/lib/wine.sh
source scripts/lib/xvfb.sh

work=$(mktemp -d)
on_exit rm -rf "$work"
on_exit stop_xvfb
on_exit stop_wine
on_exit stop_program
package_name='' step=''
fail() { echo "FAIL ($package_name, $step): $*" >&2; exit 1; }

name="Presek ravnin"
uninstall_keys=(
  'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
  'HKLM\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall'
  'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
)

msi_property() {
  msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' -v p="$2" '$1 == p { print $2 }'
}
# Windows Installer's registry keys name a product by its code with each part's hex digits
# reversed: {12345678-9ABC-DEF0-1122-334455667788} becomes 87654321CBA90FED1122334455667788.
packed_guid() {
  local hex=${1//[\{\}-]/} out='' i
  out=$(rev <<<"${hex:0:8}")$(rev <<<"${hex:8:4}")$(rev <<<"${hex:12:4}")
  for ((i = 16; i < 32; i += 2)); do out+=${hex:i+1:1}${hex:i:1}; done
  echo "$out"
}
# A Windows path in the prefix as a Unix one.
unix_path() {
  local path=${1//\\//}
  echo "$WINEPREFIX/drive_c/${path#[Cc]:/}"
}
# Runs msiexec (its dialogs never show with /qn) and fails unless it ends with one of the
# Windows Installer error codes given (0: success). A Unix exit status keeps only the code's low
# byte: 1620 arrives as 84.
msiexec() {
  local expected=$1; shift
  local status=0 code
  timeout 300 wine msiexec "$@" >"$work/msiexec.log" 2>&1 || status=$?
  for code in $expected; do
    [[ $status == $((code % 256)) ]] && return 0
  done
  fail "msiexec $* ended with $status (the low byte of a Windows Installer code), not $expected"
}
# Fills `values` with a registry key's values (name -> data); fails if the key is not there.
declare -A values
read_key() {
  values=()
  local output line
  output=$(wine reg query "$1" /reg:64 2>/dev/null | tr -d '\r') || return 1
  while IFS= read -r line; do
    [[ $line == '    '* ]] || continue
    line=${line#    }
    local value_name=${line%%    *} rest=${line#*    }
    values[$value_name]=${rest#*    }
    [[ $rest == *'    '* ]] || values[$value_name]=
  done <<<"$output"
}
# The entries named "Presek ravnin" in the list of installed apps, one key a line. (Wine keeps
# even a per-user installation's entry under HKLM; Windows puts that one under HKCU.)
installed_entries() {
  local base key
  for base in "${uninstall_keys[@]}"; do
    while IFS= read -r key; do
      [[ $key == HKEY_* && $key != "${base/HKLM/HKEY_LOCAL_MACHINE}" &&
         $key != "${base/HKCU/HKEY_CURRENT_USER}" ]] || continue
      read_key "$key" && [[ ${values[DisplayName]:-} == "$name" ]] && echo "$key"
    done < <(wine reg query "$base" /reg:64 2>/dev/null | tr -d '\r')
  done
  return 0
}

# A shell link's target (the local path in its LinkInfo) and its icon (StringData), as two lines.
u16() { od -An -tu2 -j "$2" -N2 "$1" | tr -d ' '; }
u32() { od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '; }
read_link() {
  local file=$1 flags offset info base_offset
  flags=$(u32 "$file" 20)
  offset=76                                              # after the header
  ((flags & 1)) && offset=$((offset + 2 + $(u16 "$file" 76)))   # the item id list
  ((flags & 2)) || { echo "(no LinkInfo)"; echo; return; }
  info=$offset
  base_offset=$(u32 "$file" $((info + 16)))
  dd if="$file" bs=1 skip=$((info + base_offset)) count=520 2>/dev/null | tr '\0' '\n' | head -n1
  offset=$((info + $(u32 "$file" "$info")))
  # The strings that follow, each a count of UTF-16 characters and the characters: name,
  # relative path, working folder, arguments, icon location, as the flags say they are there.
  local bit count icon=
  for bit in 2 3 4 5 6; do
    ((flags & (1 << bit))) || continue
    count=$(u16 "$file" "$offset")
    if [[ $bit == 6 ]]; then
      icon=$(dd if="$file" bs=1 skip=$((offset + 2)) count=$((count * 2)) 2>/dev/null |
        iconv -f UTF-16LE -t UTF-8 | tr -d '\0')
    fi
    offset=$((offset + 2 + count * 2))
  done
  echo "$icon"
}

# What the prefix holds: every file and folder, and every registry value, one a line.
snapshot() {
  wineserver -w
  (cd "$WINEPREFIX/drive_c" && find . -mindepth 1 -printf '%y %P\n' | sort) >"$work/$1.files"
  local hive
  for hive in system user userdef; do
    awk -v hive="$hive" '
      /^\[/ { key = $0; sub(/^\[/, "", key); sub(/\]( [0-9]+)?$/, "", key); print hive ":" key; next }
      /^"/ { name = $0; sub(/"=.*/, "\"", name); print hive ":" key "\t" name }
      /^@=/ { print hive ":" key "\t@" }' "$WINEPREFIX/$hive.reg"
  done | sort -u >"$work/$1.registry"
}
# Fails naming whatever is in the prefix now and was not in snapshot $1, besides the empty
# folders and keys in which Windows Installer keeps its records of every product (Windows has
# them from the start). Anything named with one of the codes given is the package's.
nothing_left_since() {
  local before=$1; shift
  snapshot now
  local left=() line
  while IFS= read -r line; do
    local path=${line#? }
    case $line in
      "d windows/Installer" | "d users/"*"/AppData/Roaming/Microsoft/Installer")
        [[ -z $(ls -A "$WINEPREFIX/drive_c/$path") ]] && continue ;;
    esac
    left+=("file: $path")
  done < <(comm -13 "$work/$before.files" "$work/now.files")
  while IFS= read -r line; do
    local code mine=
    for code in "$@"; do
      [[ ${line^^} == *"$code"* || ${line^^} == *"$(packed_guid "$code")"* ]] && mine=yes
    done
    # A new key that holds no value and names none of ours is one of Windows Installer's.
    [[ $line == *$'\t'* || -n $mine ]] || continue
    left+=("registry: ${line/$'\t'/ value }")
  done < <(comm -13 "$work/$before.registry" "$work/now.registry")
  [[ ${#left[@]} -eq 0 ]] || fail "left behind: $(printf '\n  %s' "${left[@]}")"
}

# Starts the program at the Windows path $1 and closes its window; fails unless it ends with 0.
start_and_close() {
  wine "$1" >"$work/program.log" 2>&1 &
  program=$!
  local window
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Form1$' | head -n1) ||
    fail "no window appeared for $1"
  sleep 0.5
  xdotool windowfocus --sync "$window"
  xdotool key alt+F4
  local status=0
  timeout 20 tail --pid="$program" -f /dev/null || fail "the program did not end when closed"
  wait "$program" || status=$?
  program=
  [[ $status -eq 0 ]] || fail "exit code $status after closing"
}

# Checks one installation of the package with product code $1 and version $2 for the context
# $3 (user or machine); sets install_dir (Unix) and exe (Windows path).
check_installed() {
  local code=$1 version=$2 context=$3 entries
  mapfile -t entries < <(installed_entries)
  [[ ${#entries[@]} -eq 1 ]] ||
    fail "${#entries[@]} entries for $name in the installed apps: ${entries[*]:-none}"
  [[ ${entries[0]} == *"\\$code" ]] || fail "the installed apps list ${entries[0]}, not $code"
  read_key "${entries[0]}"
  local key expected
  declare -A want=(
    [DisplayName]="$name" [DisplayVersion]="$version" [Publisher]="$publisher"
    [HelpLink]="$help_link" [URLInfoAbout]="$help_link" [Contact]="$contact")
  for key in "${!want[@]}"; do
    expected=${want[$key]}
    [[ ${values[$key]:-} == "$expected" ]] ||
      fail "the installed apps entry's $key is \"${values[$key]:-}\", not \"$expected\""
  done
  [[ ${values[Comments]:-} == *GPL-3.0-or-later*LICENSE.txt* ]] ||
    fail "the installed apps entry names no licence: Comments \"${values[Comments]:-}\""
  [[ ${values[Comments]:-} == *"plane-intersection-$version-source.tar.gz"* ]] ||
    fail "the installed apps entry names no source: Comments \"${values[Comments]:-}\""
  local location=${values[InstallLocation]:-}
  install_dir=$(unix_path "$location")
  exe="${location}plane-intersection.exe"

  # The product is registered, with its icon, for the user alone or for the machine.
  local packed registration other
  packed=$(packed_guid "$code")
  if [[ $context == user ]]; then
    registration="HKCU\\Software\\Microsoft\\Installer\\Products\\$packed"
    other="HKLM\\Software\\Classes\\Installer\\Products\\$packed"
  else
    registration="HKLM\\Software\\Classes\\Installer\\Products\\$packed"
    other="HKCU\\Software\\Microsoft\\Installer\\Products\\$packed"
  fi
  read_key "$other" && fail "registered in $other as well"
  read_key "$registration" || fail "not registered for the $context in $registration"
  local product_icon=${values[ProductIcon]:-}
  if [[ -z $product_icon ]] || ! cmp -s "$(unix_path "$product_icon")" "$icon"; then
    fail "the installed apps icon \"$product_icon\" is not the program's icon"
  fi

  # The files: the program the zip holds, the licence, and nothing else.
  [[ -d $install_dir ]] || fail "no folder $location"
  local files
  files=$(find "$install_dir" -mindepth 1 -printf '%P\n' | sort | tr '\n' ' ')
  [[ $files == "LICENSE.txt plane-intersection.exe " ]] || fail "$location holds: $files"
  cmp -s "$install_dir/plane-intersection.exe" "$program_exe" ||
    fail "the installed plane-intersection.exe differs from $program_exe"
  cmp -s "$install_dir/LICENSE.txt" "$build/LICENSE.txt" ||
    fail "the installed LICENSE.txt differs from $build/LICENSE.txt, the licence's whole text"

  # One Start-menu entry, the user's own or every user's; its target and icon.
  local links link target link_icon
  mapfile -t links < <(find "$WINEPREFIX/drive_c" -name "$name.lnk")
  [[ ${#links[@]} -eq 1 ]] || fail "${#links[@]} Start-menu entries: ${links[*]:-none}"
  link=${links[0]#"$WINEPREFIX/drive_c/"}
  if [[ $context == user ]]; then
    [[ $link == users/*/AppData/Roaming/Microsoft/Windows/"Start Menu"/Programs/* ]] ||
      fail "the Start-menu entry is not the user's own: $link"
  fi
  { read -r target; read -r link_icon; } < <(read_link "${links[0]}")
  [[ $target == "$exe" ]] || fail "the Start-menu entry points at \"$target\", not \"$exe\""
  if [[ -z $link_icon ]] || ! cmp -s "$(unix_path "$link_icon")" "$icon"; then
    fail "the Start-menu entry's icon \"$link_icon\" is not the program's icon"
  fi
}

start_xvfb 1280x1024x24
icon=app/win32/plane-intersection.ico
publisher=$(sed -n 's/^set(PLANE_PUBLISHER "\(.*\)")$/\1/p' CMakeLists.txt)
contact=$(sed -n 's/^set(PLANE_CONTACT_EMAIL "\(.*\)")$/\1/p' CMakeLists.txt)
help_link=$(sed -n 's/^  HOMEPAGE_URL "\(.*\)"$/\1/p' CMakeLists.txt)

for build in "$@"; do
  started=$(date +%s)
  program_exe=$build/app/win32/plane-intersection.exe
  package=$build/packaging/windows/plane-intersection.msi
  next=$build/packaging/windows/plane-intersection-next.msi
  package_name=$package
  echo "== $package"
  for file in "$program_exe" "$package" "$next"; do
    [[ -f $file ]] || { step=files; fail "no $file"; }
  done
  code=$(msi_property "$package" ProductCode)
  version=$(msi_property "$package" ProductVersion)
  next_code=$(msi_property "$next" ProductCode)
  next_version=$(msi_property "$next" ProductVersion)

  stop_wine
  rm -rf "$build/installer-test"
  WINEPREFIX=$(realpath "$build")/installer-test/prefix
  export WINEPREFIX
  start_wine || { step=wine; fail "no Wine prefix"; }
  # No menu entries or icons of the Start-menu entry in this machine's own desktop menus.
  export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
  snapshot clean

  step="truncated package"
  head -c $(($(stat -c %s "$package") / 2)) "$package" >"$work/truncated.msi"
  # Windows answers ERROR_INSTALL_PACKAGE_INVALID (1620); Wine's Windows Installer answers
  # ERROR_FUNCTION_FAILED (1627) to a package it cannot open.
  msiexec "1620 1627" /i "$work/truncated.msi" /qn
  nothing_left_since clean "$code"
  echo "truncated package: Windows Installer's error, nothing changed"

  step="no elevation"
  # Word count bit 8 (3): no elevation needed. ALLUSERS=2 with MSIINSTALLPERUSER=1: Windows
  # installs for the user alone unless told ALLUSERS=1.
  word_count=$(msiinfo suminfo "$package" | sed -n 's/^Source: \([0-9]*\).*/\1/p')
  ((word_count & 8)) || fail "the package asks for elevation (word count $word_count)"
  for property in ALLUSERS=2 MSIINSTALLPERUSER=1; do
    [[ $(msi_property "$package" "${property%=*}") == "${property#*=}" ]] ||
      fail "no $property in the package's properties"
  done

  step="install for the user"
  # Wine's user is always an administrator, and Wine takes ALLUSERS=2 for 1: ALLUSERS="" is what
  # Windows makes of MSIINSTALLPERUSER=1 for a user without administrator rights. (Wine puts the
  # files under Program Files still; Windows points that folder at the user's own programs
  # folder for such an installation.)
  msiexec 0 /i "$package" /qn 'ALLUSERS=""'
  check_installed "$code" "$version" user
  user_dir=$install_dir
  echo "installed for the user: $exe, the Start-menu entry, the installed apps entry"

  step="start the installed program"
  start_and_close "$exe"
  echo "the installed program started and closed with exit code 0"

  step="repair"
  # A deleted program, and a licence changed since it was installed (which Windows Installer
  # would otherwise leave as the user's own file).
  rm "$install_dir/plane-intersection.exe"
  echo damaged >"$install_dir/LICENSE.txt"
  msiexec 0 /i "$package" /qn 'ALLUSERS=""'
  check_installed "$code" "$version" user
  echo "the same package again repaired a deleted program and a changed licence"

  step="upgrade to $next_version"
  msiexec 0 /i "$next" /qn 'ALLUSERS=""'
  check_installed "$next_code" "$next_version" user
  [[ $install_dir == "$user_dir" ]] || fail "moved from $user_dir to $install_dir"
  copies=$(find "$WINEPREFIX/drive_c" -iname plane-intersection.exe | wc -l)
  [[ $copies == 1 ]] || fail "$copies copies of plane-intersection.exe"
  echo "$next_version replaced $version: one copy"

  step="$version over $next_version"
  # The launch condition's error: ERROR_INSTALL_FAILURE.
  msiexec 1603 /i "$package" /qn 'ALLUSERS=""'
  check_installed "$next_code" "$next_version" user
  echo "$version refused over $next_version, which stays"

  step="uninstall"
  msiexec 0 /x "$next" /qn
  nothing_left_since clean "$code" "$next_code"
  echo "uninstalled: nothing left"

  step="install for every user"
  msiexec 0 /i "$package" /qn ALLUSERS=1
  check_installed "$code" "$version" machine
  [[ $install_dir == "$WINEPREFIX/drive_c/Program Files"*"/$name/" ]] ||
    fail "installed into $install_dir, not Program Files"
  msiexec 0 /x "$package" /qn
  nothing_left_since clean "$code"
  echo "installed for every user into ${install_dir#"$WINEPREFIX/drive_c/"}; uninstalled: nothing left"

  stop_wine
  rm -rf "$build/installer-test"
  echo "$(($(date +%s) - started)) s"
done
echo "Installer tests passed."
