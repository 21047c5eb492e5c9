# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The source of what the build scripts hand out, which the licence says its receivers can get.
# Source this file, then, from the checkout's top folder:
#   write_source_archive VERSION
#     writes dist/plane-intersection-VERSION-source.tar.gz, all in one folder
#     plane-intersection-VERSION/. In a clean git checkout it is `git archive` of HEAD, the same
#     bytes on every run; with uncommitted changes or new files git does not ignore, it is the
#     tree as it stands, changes included, since that is what was built, and a warning says so.
#     Outside a git checkout of its own (an unpacked source archive) it is every file outside
#     the build folders, dist/ and node_modules/ (the folders .gitignore names).

write_source_archive() {
  local version=$1
  local archive=dist/plane-intersection-$version-source.tar.gz
  local prefix=plane-intersection-$version/
  mkdir -p dist
  rm -f "$archive"
  if [[ $(git rev-parse --show-toplevel 2>/dev/null) == "$(pwd -P)" ]]; then
    # The tree as it stands, in an index of its own: the user's index is left as it is.
    local scratch tree head
    scratch=$(mktemp -d)
    cp "$(git rev-parse --git-path index)" "$scratch/index" 2>/dev/null || true
    GIT_INDEX_FILE=$scratch/index git add --all .
    tree=$(GIT_INDEX_FILE=$scratch/index git write-tree)
    rm -rf "$scratch"
    head=$(git rev-parse --verify --quiet 'HEAD^{tree}' || git hash-object -t tree /dev/null)
    if [[ $tree == "$head" ]]; then
      git archive --format=tar.gz --prefix="$prefix" --output="$archive" HEAD
    else
      echo "Warning: $archive holds what is not committed:" >&2
      git diff --stat "$head" "$tree" >&2
      git archive --format=tar.gz --prefix="$prefix" --output="$archive" "$tree"
    fi
  else
    echo "No git checkout at $(pwd -P): $archive holds every file outside the build folders." >&2
    find . \( -name .git -o -name node_modules -o -path './build*' -o -path ./out -o -path ./dist \
      -o -name '*.swp' \) -prune -o \( -type f -o -type l \) -printf '%P\0' | LC_ALL=C sort -z |
      tar --create --null --files-from=- --transform="s|^|$prefix|S" --owner=0 --group=0 \
        --numeric-owner | gzip -9n >"$archive"
  fi
  echo "Wrote $archive ($(stat -c %s "$archive") bytes)"
}
