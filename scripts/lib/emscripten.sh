# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Debian's emscripten with whatever node.js is installed. Source this file.
#   emscripten_configure DIR [CMAKE OPTION...]   configures DIR for the browser
#   NODE_RUN                                     node with what loading a .wasm from a path needs

# emscripten's own tools are JavaScript that needs Debian's node modules (acorn and others); a
# node from outside Debian does not look there by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Node 18 and later would fetch() the .wasm beside the .js, which fails for a plain path.
NODE_RUN=(node --no-experimental-fetch)

emscripten_configure() {
  local dir=$1; shift
  # The toolchain's own test emulator passes node a flag that node 20 refuses: ours instead.
  emcmake cmake -S . -B "$dir" -G Ninja -DPLANE_WERROR=ON \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(IFS=';'; echo "${NODE_RUN[*]}")" "$@" >/dev/null
}
