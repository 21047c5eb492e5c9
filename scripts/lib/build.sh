# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The one way the scripts configure and build a tree. Source this file, then:
#   configure_and_build DIR "TARGET..." [CMAKE_OPTION...]
#     configures DIR from the checkout with Ninja and the given options (quietly), then builds
#     the targets given as one space-separated word, or everything when it is empty, on every
#     core. Run it from the checkout's top folder.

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
