#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence check on a small made-up checkout: a build folder of any name, with CMake's own
# files that carry no licence line, does not fail it, in a git checkout and in a tree without
# git alike; a source file without the line that git tracks does.
# Usage: spdx_check_test.sh CHECK_SPDX_SCRIPT
set -euo pipefail
check=$(realpath "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
top=$tmp/checkout
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$top/src" "$top/my build/CMakeFiles"
printf '// SPDX-License-Identifier: GPL-3.0-or-later\nint main() {}\n' >"$top/src/main.cpp"
printf '# CMake generated\n' >"$top/my build/CMakeCache.txt"
printf '# CMake generated\n' >"$top/my build/CMakeFiles/Makefile.cmake"
printf '#!/bin/sh\necho generated\n' >"$top/my build/run.sh"
git -C "$top" init -q
git -C "$top" add src/main.cpp

"$check" "$top" >/dev/null || fail "the build folder 'my build' failed the check in a git checkout"

printf 'int f();\n' >"$top/src/unlicensed.h"
"$check" "$top" >/dev/null || fail "a file git does not track failed the check"
git -C "$top" add src/unlicensed.h
if "$check" "$top" >/dev/null 2>&1; then fail "a tracked file without the line passed"; fi
git -C "$top" rm -q --cached src/unlicensed.h
rm "$top/src/unlicensed.h"

rm -rf "$top/.git"
"$check" "$top" >/dev/null 2>&1 || fail "the build folder 'my build' failed the check without git"
printf 'int f();\n' >"$top/src/unlicensed.h"
if "$check" "$top" >/dev/null 2>&1; then fail "a file without the line passed without git"; fi
echo "The licence check skips build folders of any name and finds a file without the line."
