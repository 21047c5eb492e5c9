#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the redraw fuzzer and the link reader's (clang, libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/, replays their seed corpora, then fuzzes for the
# given time in all on scratch copies of them: a sixth of it the link reader, the rest the
# redraw cycles.
# Usage: scripts/fuzz.sh [seconds]   (default 60)
# Exits non-zero on any finding; crashing inputs go to build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "usage: $0 [seconds]" >&2; exit 2; }

scripts/install-deps.sh test
source scripts/lib/build.sh
source scripts/lib/cleanup.sh

build="build-fuzz"
configure_and_build "$build" "redraw_fuzzer link_fuzzer" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLANE_GUI=OFF -DPLANE_BENCHMARKS=OFF -DPLANE_TESTS=OFF \
  -DPLANE_FUZZ=ON -DPLANE_SANITIZE=ON

artifacts=$build/artifacts/
mkdir -p "$artifacts"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# libFuzzer exits non-zero on a finding; say where the input went before passing that on.
run() {
  local fuzzer=$1 status=0
  shift
  "$build/fuzz/$fuzzer" -artifact_prefix="$artifacts" -timeout=10 -rss_limit_mb=2048 "$@" ||
    status=$?
  if [[ $status -ne 0 ]]; then
    echo "Finding (exit $status): the input is in $artifacts" >&2
    exit "$status"
  fi
}

echo "Replaying the seed corpora"
run redraw_fuzzer fuzz/corpus/*
run link_fuzzer fuzz/link-corpus/*

scratch=$(mktemp -d)
on_exit rm -rf "$scratch"
cp -r fuzz/corpus fuzz/link-corpus "$scratch"/

# Never 0, which libFuzzer takes as no limit.
link_seconds=$(( seconds >= 12 ? seconds / 6 : 1 ))
redraw_seconds=$(( seconds > link_seconds ? seconds - link_seconds : 1 ))
echo "Fuzzing the link reader for $link_seconds s"
run link_fuzzer -max_total_time="$link_seconds" -max_len=8300 -dict=fuzz/link.dict \
  -print_final_stats=1 "$scratch/link-corpus"

echo "Fuzzing the redraw cycles for $redraw_seconds s"
run redraw_fuzzer -max_total_time="$redraw_seconds" -max_len=4096 \
  -dict=fuzz/redraw.dict -print_final_stats=1 "$scratch/corpus"

echo "No findings in $seconds s."
