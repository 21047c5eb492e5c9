# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Debian's emscripten with whatever node.js is installed. Source this file (after build.sh),
# then configure_and_build DIR "TARGET..." "${emscripten_options[@]}" [CMAKE_OPTION...]
# builds DIR for the browser.
#   emscripten_options   the CMake options of a browser build
#   node_run             node with what loading a .wasm from a path needs

# emscripten's own tools are JavaScript that needs Debian's node modules (acorn and others); a
# node from outside Debian does not look there by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Node 18 and later would fetch() the .wasm beside the .js, which fails for a plain path.
node_run=(node --no-experimental-fetch)
# The toolchain's own test emulator passes node a flag that node 20 refuses: ours instead.
# shellcheck disable=SC2034  # used by the scripts that source this file
emscripten_options=(
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$(IFS=';'; echo "${node_run[*]}")"
  -DPLANE_WERROR=ON
)
