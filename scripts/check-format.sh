#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ source git tracks is laid out as .clang-format says, so that a change
# never mixes what it does with reformatting. Fix a finding with
#   clang-format -i FILE...
# Usage: scripts/check-format.sh [top folder]   (default: this script's repository)
set -euo pipefail
top=${1:-$(dirname "$0")/..}
cd "$top"
command -v clang-format >/dev/null || {
  echo "Needs clang-format (scripts/install-deps.sh test)" >&2; exit 1; }
[[ $(git rev-parse --show-toplevel 2>/dev/null) == "$(pwd -P)" ]] || {
  echo "No git checkout at $(pwd -P): nothing to check against." >&2; exit 1; }

mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
unformatted=()
for file in "${files[@]}"; do
  [[ -f $file ]] || continue  # deleted but not yet committed
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [[ ${#unformatted[@]} -gt 0 ]]; then
  echo "Not laid out as .clang-format says (clang-format -i fixes it):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
echo "All ${#files[@]} C++ sources are laid out as .clang-format says."
