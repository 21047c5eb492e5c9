# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# A minimal Debian 12 root for tests that must start from nothing: made once with debootstrap
# from this machine's own apt sources, copied for each run, with the mounts a program needs
# and a cleanup that leaves nothing mounted or running. Source this file; needs root.
#   make_base_root DIR       debootstrap --variant=minbase bookworm into DIR unless it is there
#   ROOT_CACHE               where the pristine base and downloaded packages are kept between
#                            runs: $PLANE_ROOT_CACHE, else /var/cache/plane-intersection
#   enter_root ROOT          mounts /proc, /sys, /dev, /dev/pts and a /dev/shm into ROOT
#   bind_into_root SRC DEST  bind-mounts SRC at ROOT/DEST (after enter_root)
#   trust_host_authorities   lets ROOT trust the certificate authorities this machine added
#                            (npm's https requests fail without them where a proxy signs)
#   in_root CMD...           runs CMD in ROOT with a clean environment and no locale (LANG
#                            unset, the POSIX locale, as in a plain container or chroot); pass
#                            VAR=value first
#   leave_root               ends every process inside ROOT and unmounts everything under it
#   mounted_under DIR        whether anything is mounted at or under DIR
#   mount_points_under DIR   what is mounted at or under DIR, a line each, oldest first
#   claim_root DIR           makes DIR this run's root: refuses while another run that uses it
#                            lives; ends and unmounts what a run that was killed left there

# shellcheck disable=SC2034  # used by the scripts that source this file
ROOT_CACHE=${PLANE_ROOT_CACHE:-/var/cache/plane-intersection}

debian_archive_url() {  # the first archive URL of this machine's apt sources ending in /$1
  grep -hvE '^\s*#' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources 2>/dev/null |
    grep -oE "https?://[^ ]+/$1/?( |\$)" | head -n1 | tr -d ' ' | sed 's:/$::' || true
}

make_base_root() {
  local base=$1
  [[ -e $base/.complete ]] && return 0
  local mirror security
  mirror=${PLANE_DEBIAN_MIRROR:-$(debian_archive_url debian)}
  mirror=${mirror:-http://deb.debian.org/debian}
  security=$(debian_archive_url debian-security)
  echo "Making a minimal bookworm root from $mirror (kept in $base) ..."
  rm -rf --one-file-system "$base"
  mkdir -p "$(dirname "$base")"
  debootstrap --variant=minbase bookworm "$base" "$mirror" >"$base.log" 2>&1 || {
    tail -n 30 "$base.log" >&2; return 1; }
  {
    echo "deb $mirror bookworm main"
    echo "deb $mirror bookworm-updates main"
    [[ -z $security ]] || echo "deb $security bookworm-security main"
  } >"$base/etc/apt/sources.list"
  # Services must not start inside the root.
  printf '#!/bin/sh\nexit 101\n' >"$base/usr/sbin/policy-rc.d"
  chmod +x "$base/usr/sbin/policy-rc.d"
  touch "$base/.complete"
}

# /proc/self/mounts writes a space in a mount point as \040, a tab as \011, a newline as \012
# and a backslash as \134.
mount_points() {
  awk '{print $2}' /proc/self/mounts |
    sed -e 's/\\040/ /g' -e 's/\\011/\t/g' -e 's/\\012/\n/g' -e 's/\\134/\\/g'
}

mount_points_under() {  # DIR: the mount points at or under it, in the order they were made
  local dir=${1%/} point
  while IFS= read -r point; do
    if [[ $point == "$dir" || $point == "$dir"/* ]]; then echo "$point"; fi
  done < <(mount_points)
}

mounted_under() { [[ -n $(mount_points_under "$1") ]]; }

ROOT=
ROOT_MOUNTS=()
enter_root() {
  ROOT=$(realpath "$1")
  mount -t proc proc "$ROOT/proc"; ROOT_MOUNTS+=("$ROOT/proc")
  mount -t sysfs -o ro sysfs "$ROOT/sys"; ROOT_MOUNTS+=("$ROOT/sys")
  mount --bind /dev "$ROOT/dev"; ROOT_MOUNTS+=("$ROOT/dev")
  mount --bind /dev/pts "$ROOT/dev/pts"; ROOT_MOUNTS+=("$ROOT/dev/pts")
  mkdir -p "$ROOT/dev/shm"
  mount -t tmpfs -o mode=1777 shm "$ROOT/dev/shm"; ROOT_MOUNTS+=("$ROOT/dev/shm")
  cp -L /etc/resolv.conf "$ROOT/etc/resolv.conf"
}

bind_into_root() {
  local source=$1 target=$ROOT/$2
  mkdir -p "$target"
  mount --bind "$source" "$target"
  ROOT_MOUNTS+=("$target")
}

trust_host_authorities() {
  [[ -d /usr/local/share/ca-certificates ]] || return 0
  mkdir -p "$ROOT/usr/local/share/ca-certificates"
  cp -a /usr/local/share/ca-certificates/. "$ROOT/usr/local/share/ca-certificates/"
  in_root apt-get install -y -qq --no-install-recommends ca-certificates >/dev/null
  in_root update-ca-certificates >/dev/null
}

in_root() {
  chroot "$ROOT" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root TERM=dumb DEBIAN_FRONTEND=noninteractive "$@"
}

root_processes() {
  local proc
  for proc in /proc/[0-9]*; do
    [[ $(readlink "$proc/root" 2>/dev/null) == "$ROOT" ]] && echo "${proc#/proc/}"
  done
  return 0
}

leave_root() {
  [[ -n $ROOT ]] || return 0
  local pids i
  pids=$(root_processes)
  if [[ -n $pids ]]; then
    # shellcheck disable=SC2086  # one word a process
    kill -TERM $pids 2>/dev/null || true
    for i in $(seq 30); do [[ -z $(root_processes) ]] && break; sleep 0.1; done
    pids=$(root_processes)
    # shellcheck disable=SC2086
    [[ -z $pids ]] || kill -KILL $pids 2>/dev/null || true
  fi
  for ((i = ${#ROOT_MOUNTS[@]} - 1; i >= 0; i--)); do
    umount "${ROOT_MOUNTS[i]}" 2>/dev/null || umount -l "${ROOT_MOUNTS[i]}" 2>/dev/null || true
  done
  ROOT_MOUNTS=()
  if mounted_under "$ROOT"; then
    echo "Still mounted under $ROOT:" >&2
    mount_points_under "$ROOT" >&2
    return 1
  fi
}

# A run killed outright (SIGKILL, a lost session) runs no clean-up: its mounts and processes
# stay, and the next run must not fail on them. The run that owns a root writes its process id
# and start time beside it, so that a live run is told from a dead one whose id came back.
process_identity() {  # PID: "PID START", start in clock ticks since boot; nothing if it is gone
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  stat=${stat##*) }   # the name in parentheses may hold spaces
  # shellcheck disable=SC2086  # one word a field
  set -- "$1" $stat
  echo "$1 ${21}"    # field 22 of stat, the 20th after the name
}

claim_root() {
  local dir owner_file owner left
  dir=$(realpath -m "$1")
  owner_file=$dir.owner
  owner=$(cat "$owner_file" 2>/dev/null || true)
  if [[ -n $owner && $owner == "$(process_identity "${owner%% *}")" ]]; then
    echo "Another run (process ${owner%% *}) is using $dir; wait for it or end it." >&2
    return 1
  fi
  mkdir -p "$(dirname "$dir")"
  process_identity $$ >"$owner_file"
  ROOT=$dir
  mapfile -t ROOT_MOUNTS < <(mount_points_under "$dir")   # leave_root undoes the last first
  left=$(root_processes | wc -l)
  if [[ ${#ROOT_MOUNTS[@]} -gt 0 || $left -gt 0 ]]; then
    echo "Ending what a killed run left in $dir (mounts: ${#ROOT_MOUNTS[@]}, processes: $left)."
    leave_root || return 1
  fi
  ROOT=
}
