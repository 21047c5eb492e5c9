#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Taking over the folder of a minimal root: what a run killed outright left mounted there is
# unmounted, also when its process id has come back to another process; a run that still
# lives keeps its root and the newcomer is refused. Mounts need root: skipped otherwise.
# Usage: root_claim_test.sh DEBIAN_ROOT_LIBRARY
set -euo pipefail
[[ $(id -u) -eq 0 ]] || { echo "Needs root to mount; skipped."; exit 77; }
# shellcheck source=scripts/lib/debian-root.sh
source "$1"
tmp=$(mktemp -d)
sleeper=
cleanup() {
  [[ -z $sleeper ]] || kill "$sleeper" 2>/dev/null || true
  umount -R "$tmp/root/a" 2>/dev/null || true
  rm -rf --one-file-system "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
root=$tmp/root
leave_behind() {  # two mounts, one inside the other, as a killed run leaves them
  mkdir -p "$root/a"
  mount -t tmpfs left "$root/a"
  mkdir -p "$root/a/b"
  mount -t tmpfs left "$root/a/b"
}

# A dead owner: this shell's id with another start time, as when a process id comes back.
leave_behind
echo "$$ 1" >"$root.owner"
claim_root "$root" >/dev/null || fail "a killed run's root was refused"
! mounted_under "$root" || fail "a killed run's mounts stayed"
[[ $(cat "$root.owner") == "$(process_identity $$)" ]] || fail "the root's owner was not written"
[[ -z $ROOT ]] || fail "ROOT still set after claiming"

# A live owner keeps its root.
leave_behind
sleep 600 &
sleeper=$!
process_identity "$sleeper" >"$root.owner"
if (claim_root "$root") 2>/dev/null; then fail "a live run's root was taken"; fi
mounted_under "$root/a/b" || fail "a live run's mounts were undone"
echo "Claiming a root: passed."
