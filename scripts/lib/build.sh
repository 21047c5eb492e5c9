# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The one way the scripts configure and build a tree. Source this file, then:
#   configure_and_build DIR "TARGET..." [CMAKE_OPTION...]
#     configures DIR from the checkout with Ninja and the given options (quietly), then builds
#     the targets given as one space-separated word, or everything when it is empty, on every
#     core. Run it from the checkout's top folder.
#   project_version
#     prints the version of project() in CMakeLists.txt, the one source of the version that the
#     packages, their file names and the .exe files' version resource carry.

configure_and_build() {
  local dir=$1 targets=$2
  shift 2
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  local target_options=()
  # shellcheck disable=SC2206  # the targets are one word of names without spaces
  local names=($targets)
  [[ ${#names[@]} -eq 0 ]] || target_options=(--target "${names[@]}")
  cmake --build "$dir" "${target_options[@]}" -j "$(nproc)"
}

project_version() {
  local version
  version=$(sed -n 's/^project(plane_intersection VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
  [[ -n $version ]] || { echo "No project version in CMakeLists.txt" >&2; return 1; }
  echo "$version"
}
