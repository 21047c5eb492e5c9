#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves that the README's two set-up commands work on a machine that has nothing: makes a
# minimal Debian 12 root (debootstrap --variant=minbase, from this machine's apt sources; the
# pristine base is kept between runs), installs only git there, clones this checkout's HEAD
# into a folder whose name has a space, and runs there
#   1. the start command, scripts/start.sh, on an Xvfb display, until its window is on screen;
#   2. the test command, scripts/test.sh.
# The start command goes first so that it proves the program builds and starts with only what
# it installs itself. Both run with LANG unset, the POSIX locale of a plain container, so that
# nothing in them may depend on a UTF-8 locale. Every mount and process made here is removed on
# every way out; the wall time of each step is printed. Needs root (debootstrap, chroot, mount).
# Usage: scripts/fresh-machine-test.sh
#   PLANE_ROOT_CACHE   where the pristine base and downloaded packages are kept
#                      (default /var/cache/plane-intersection)
#   PLANE_FRESH_WORK   where the root of this run is made (default /var/tmp/plane-fresh-machine)
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Run as root: debootstrap, chroot and mount need it." >&2; exit 1; }
  exec sudo PLANE_ROOT_CACHE="${PLANE_ROOT_CACHE:-}" PLANE_FRESH_WORK="${PLANE_FRESH_WORK:-}" "$0" "$@"
fi

source scripts/lib/debian-root.sh
source scripts/lib/xvfb.sh

cache=$ROOT_CACHE
work=${PLANE_FRESH_WORK:-/var/tmp/plane-fresh-machine}
clone="/root/Presek ravnin"   # a space in the path, as a user's folder may have
start_timeout=1800             # seconds for the start command to build and show its window

[[ -z $(git status --porcelain) ]] ||
  echo "Note: uncommitted changes are not tested; the root gets a clone of HEAD ($(git rev-parse --short HEAD))."

timings=()
timed() {  # timed "what" command...: runs the command, records and prints its wall time
  local what=$1; shift
  local start=$SECONDS status=0
  echo "== $what"
  "$@" || status=$?
  timings+=("$(printf '%6d s  %s' $((SECONDS - start)) "$what")")
  echo "== $what: $((SECONDS - start)) s$([[ $status -eq 0 ]] || echo ", FAILED (exit $status)")"
  return "$status"
}

print_timings() {
  [[ ${#timings[@]} -gt 0 ]] || return 0
  echo "Wall times:"
  printf '%s\n' "${timings[@]}"
}
source scripts/lib/cleanup.sh
on_exit print_timings
on_exit_checked leave_root
on_exit stop_xvfb

scripts/install-deps.sh test package

timed "minimal bookworm base (cached in $cache)" make_base_root "$cache/bookworm-minbase"

root=$work/root
claim_root "$root"
copy_base() {
  rm -rf --one-file-system "$root"
  mkdir -p "$work"
  cp -a "$cache/bookworm-minbase" "$root"
}
timed "fresh copy of the base" copy_base

enter_root "$root"
mkdir -p "$cache/apt-archives/partial"
bind_into_root "$cache/apt-archives" /var/cache/apt/archives   # downloads only, kept between runs
# The checkout's HEAD as a bundle: a clone needs no access to this repository's own folders
# (a worktree's .git points outside it).
mkdir -p "$ROOT/mnt/origin"
git bundle create -q "$ROOT/mnt/origin/plane-intersection.bundle" HEAD

install_git() {
  in_root apt-get update -qq &&
    in_root apt-get install -y -qq --no-install-recommends \
      git >/dev/null
}
timed "apt-get install git" install_git
# npm reaches its registry over https, through whatever authorities this machine trusts.
timed "the machine's certificate authorities" trust_host_authorities
timed "git clone" in_root git clone -q /mnt/origin/plane-intersection.bundle "$clone"

# --- The start command --------------------------------------------------------------------
# The root shares the host's X socket folder, so the program inside reaches this Xvfb.
start_xvfb 1280x1024x24
bind_into_root /tmp/.X11-unix /tmp/.X11-unix
start_log=$work/start.log
start_command() {
  # shellcheck disable=SC2016  # $1 is the inner shell's
  in_root DISPLAY="$DISPLAY" bash -c 'cd "$1" && exec scripts/start.sh' _ "$clone" \
    >"$start_log" 2>&1 &
  local started=$! deadline=$((SECONDS + start_timeout)) window='' status
  while [[ -z $window ]]; do
    if ! kill -0 "$started" 2>/dev/null; then
      wait "$started" && status=0 || status=$?
      echo "The start command ended (exit $status) before its window appeared:" >&2
      tail -n 40 "$start_log" >&2
      return 1
    fi
    if ((SECONDS > deadline)); then
      echo "No window after $start_timeout s:" >&2
      tail -n 40 "$start_log" >&2
      return 1
    fi
    sleep 1
    window=$(xdotool search --onlyvisible --class plane-intersection 2>/dev/null | head -n1 || true)
  done
  sleep 1   # let it paint
  local shot=$work/start.png colours
  import -window root "$shot"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  colours=$(convert "$shot" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage -format '%k' info:)
  echo "Window ${WIDTH}x${HEIGHT} at $X,$Y with $colours colours (screen saved as $shot)."
  kill "$started" 2>/dev/null || true   # the start command ends in the program itself
  [[ $colours -gt 8 ]] || { echo "The window has only $colours colours: nothing drawn?" >&2; return 1; }
}
timed "README start command (scripts/start.sh)" start_command
leave_root_processes() {  # the program may still be closing; the test command starts clean
  local pids; pids=$(root_processes)
  # shellcheck disable=SC2086
  [[ -z $pids ]] || { kill -TERM $pids 2>/dev/null || true; sleep 1; }
}
leave_root_processes
stop_xvfb

# --- The test command ---------------------------------------------------------------------
# shellcheck disable=SC2016  # $1 is the inner shell's
timed "README test command (scripts/test.sh)" \
  in_root bash -c 'cd "$1" && exec scripts/test.sh' _ "$clone"

echo "Fresh-machine test passed: both README commands work on a minimal Debian 12."
