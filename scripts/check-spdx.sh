#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every source file and script names the project's licence: a line
# "SPDX-License-Identifier: GPL-3.0-or-later" among its first three lines (after a shebang or an
# XML declaration). Sources are C++ files, CMake files, shell scripts and Windows Installer sources
# (.wxs); a script is also any file that starts with "#!". Looks at the files git knows or would add (build folders and other
# ignored files are left out); in a tree without git, at every file outside build*/.
# Usage: scripts/check-spdx.sh [top folder]   (default: this script's repository)
set -euo pipefail
top=${1:-$(dirname "$0")/..}
cd "$top"

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  list_files() { git ls-files -z --cached --others --exclude-standard; }
else
  list_files() { find . -path './build*' -prune -o -path ./.git -prune -o -type f -printf '%P\0'; }
fi

missing=()
while IFS= read -r -d '' file; do
  [[ -f $file ]] || continue  # deleted but not yet committed
  case $file in
    *.cpp | *.cc | *.h | *.hpp | *.cmake | *.cmake.in | CMakeLists.txt | */CMakeLists.txt | *.sh | *.wxs) ;;
    *) [[ $(head -c 2 "$file") == '#!' ]] || continue ;;
  esac
  head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3\.0-or-later' || missing+=("$file")
done < <(list_files)

if [[ ${#missing[@]} -gt 0 ]]; then
  echo "No SPDX-License-Identifier: GPL-3.0-or-later line near the top of:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi
echo "Every source file and script carries the licence's SPDX line."
