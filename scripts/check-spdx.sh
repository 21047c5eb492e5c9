#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every source file and script names the project's licence: a line
# "SPDX-License-Identifier: GPL-3.0-or-later" among its first three lines (after a shebang or an
# XML declaration or an HTML document type). Sources are C++ files, CMake files, shell scripts,
# Windows Installer sources (.wxs) and the web page's JavaScript, HTML and CSS; a script is also
# any file that starts with "#!". JSON cannot carry a comment: the page's manifest and the npm
# files go without the line. Looks at the files git tracks, so that build folders of any name
# and other files nobody committed are left out; in a tree that is not a git checkout of its
# own (an unpacked archive), at every file outside the folders that hold a CMakeCache.txt and
# outside node_modules (the browser test's npm packages).
# Usage: scripts/check-spdx.sh [top folder]   (default: this script's repository)
set -euo pipefail
top=${1:-$(dirname "$0")/..}
cd "$top"

# The top folder's own checkout, not one that happens to contain it.
if [[ $(git rev-parse --show-toplevel 2>/dev/null) == "$(pwd -P)" ]]; then
  list_files() { git ls-files -z --cached; }
else
  echo "No git checkout at $(pwd -P): checking every file outside CMake build folders." >&2
  list_files() {
    find . -type d \( -name .git -o -name node_modules -o -exec test -e '{}/CMakeCache.txt' \; \) \
      -prune \
      -o -type f -printf '%P\0'
  }
fi

missing=()
while IFS= read -r -d '' file; do
  [[ -f $file ]] || continue  # deleted but not yet committed
  case $file in
    *.cpp | *.cc | *.h | *.hpp | *.cmake | *.cmake.in | CMakeLists.txt | */CMakeLists.txt | *.sh | *.wxs) ;;
    *.js | *.mjs | *.html | *.css) ;;
    *) [[ $(head -c 2 "$file" | tr -d '\0') == '#!' ]] || continue ;;
  esac
  head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3\.0-or-later' || missing+=("$file")
done < <(list_files)

if [[ ${#missing[@]} -gt 0 ]]; then
  echo "No SPDX-License-Identifier: GPL-3.0-or-later line near the top of:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi
echo "Every source file and script carries the licence's SPDX line."
