#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program as a web page with emscripten and packs it as
# dist/plane-intersection-<version>-web.zip: one folder of static files that any web server
# serves as it is, and that also opens straight from the disk (index.html), with the licence's
# whole text (LICENSE.txt). Beside it, the source it was built from:
# dist/plane-intersection-<version>-source.tar.gz.
# Usage: scripts/build-web.sh [--with-tests]
#   --with-tests  also builds the core test suite for node (build-web-tests)
# The page's files are left in build-web/page as well.
set -euo pipefail
cd "$(dirname "$0")/.."

tests=OFF
[[ ${1:-} == --with-tests ]] && tests=ON

scripts/install-deps.sh web
source scripts/lib/build.sh
source scripts/lib/emscripten.sh
source scripts/lib/source-archive.sh

version=$(project_version)

if [[ $tests == ON ]]; then
  configure_and_build build-web-tests core_tests "${emscripten_options[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DPLANE_GUI=OFF -DPLANE_TESTS=ON
fi

# The smallest code (-Oz), across the libraries (-flto): the page's size is what a first visit
# waits for. Link-time optimisation takes an eighth off the gzip'd WebAssembly.
configure_and_build build-web plane-intersection "${emscripten_options[@]}" \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DPLANE_TESTS=OFF \
  "-DCMAKE_CXX_FLAGS_MINSIZEREL=-Oz -DNDEBUG -flto" "-DCMAKE_EXE_LINKER_FLAGS_MINSIZEREL=-Oz -flto"

page=build-web/page
rm -rf "$page"
mkdir -p "$page/icons/48x48" "$page/icons/256x256"
cp app/web/manifest.webmanifest "$page/"
cp build-web/app/web/plane-intersection.js "$page/"
for size in 48x48 256x256; do
  cp "packaging/icons/$size/plane-intersection.png" "$page/icons/$size/"
done
# The tab's icon without the drawing's comments and the space between its elements.
/usr/bin/python3 - packaging/plane-intersection.svg "$page/icons/plane-intersection.svg" <<'PYTHON'
import re, sys
source, out = sys.argv[1:]
drawing = re.sub(r'<!--.*?-->', '', open(source, encoding='utf-8').read(), flags=re.S)
open(out, 'w', encoding='utf-8').write(re.sub(r'>\s+<', '><', drawing).strip() + '\n')
PYTHON
cp build-web/LICENSE.txt "$page/"

# The captions' face, cut down to the characters the program writes (its captions, its working
# and messages, in the sources literally or as \u escapes) and those a coordinate is typed with.
font=/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
characters=build-web/font-characters.txt
# Python reads the sources as UTF-8 whatever the locale (in the POSIX one, with LANG unset, grep
# and printf would take a character's bytes one by one).
/usr/bin/python3 - "$characters" app/*.cpp app/web/*.cpp app/web/*.html geometry/*.cpp working/*.cpp <<'PYTHON'
import re, string, sys
out, *sources = sys.argv[1:]
characters = set(string.printable.strip() + ' ČŠŽčšž')
for source in sources:
    text = open(source, encoding='utf-8').read()
    characters.update(c for c in text if ord(c) > 0x7f)
    if not source.endswith('.html'):
        characters.update(chr(int(h, 16)) for h in re.findall(r'\\u([0-9A-Fa-f]{4})', text))
open(out, 'w', encoding='utf-8').write(''.join(sorted(characters)))
PYTHON
/usr/bin/python3 -m fontTools.subset "$font" --text-file="$characters" --flavor=woff2 \
  --layout-features=kern --no-hinting --desubroutinize --drop-tables+=FFTM \
  --output-file="$page/captions.woff2"
cp /usr/share/doc/fonts-liberation2/copyright "$page/LiberationSans-LICENSE.txt"

# The page's own files (index.html with the version in its about box): no inline script or
# style, so that the page works under a host's strict Content-Security-Policy. The page's own
# scripts, which index.html names one by one, go into one file in the same order
# (plane-intersection-page.js): a reload then waits for two scripts, not eight. A script run at
# once (no defer: the start) stays a file of its own. Every script index.html names must be
# there.
cp app/web/style.css "$page/"
bundle=plane-intersection-page.js
mapfile -t scripts < <(grep -oP '<script src="\K[^"/]+\.js(?=" defer></script>)' app/web/index.html)
mapfile -t at_once < <(grep -oP '<script src="\K[^"/]+\.js(?="></script>)' app/web/index.html)
own=()
for script in "${scripts[@]}" "${at_once[@]}"; do
  if [[ -f app/web/$script ]]; then
    if [[ " ${at_once[*]} " == *" $script "* ]]; then
      cp "app/web/$script" "$page/"
    else
      own+=("$script")
    fi
  elif [[ ! -f $page/$script ]]; then
    echo "index.html names $script, which is not there" >&2
    exit 1
  fi
done
{
  echo "// SPDX-License-Identifier: GPL-3.0-or-later"
  echo "// The page's scripts, one after another: ${own[*]}."
  for script in "${own[@]}"; do grep -v '^// SPDX-License-Identifier' "app/web/$script"; done
} >"$page/$bundle"
# index.html with the first of them standing for all.
/usr/bin/python3 - "$page/index.html" "$version" "$bundle" "${own[@]}" <<'PYTHON'
import sys
out, version, bundle, *own = sys.argv[1:]
lines = []
for line in open('app/web/index.html', encoding='utf-8'):
    for script in own:
        if line.strip() == f'<script src="{script}" defer></script>':
            line = f'<script src="{bundle}" defer></script>\n' if script == own[0] else ''
    lines.append(line.replace('@VERSION@', version))
open(out, 'w', encoding='utf-8').write(''.join(lines))
PYTHON
# The program's WebAssembly beside it, and once more as a script for a page opened from a
# folder, where a browser fetches no file but loads scripts; served pages never ask for it.
cp build-web/app/web/plane-intersection.wasm "$page/"
{
  echo "// SPDX-License-Identifier: GPL-3.0-or-later"
  echo "// plane-intersection.wasm for a page opened from a folder (web_start.js)."
  printf "planePage.programBytes = '%s';\n" \
    "$(base64 -w0 build-web/app/web/plane-intersection.wasm)"
} >"$page/plane-intersection-wasm.js"

# What a first visit fetches, without the comments and spaces the source keeps for its readers:
# the page's scripts (the offline copy's worker once it is filled in, below) and its style sheet,
# each still beginning with its licence. Their source is in the source archive beside the zip,
# which the about box names.
minify() {
  local file=$1 minified
  minified=$(esbuild "$file" --minify --target=es2020 --log-level=warning)
  printf '/* SPDX-License-Identifier: GPL-3.0-or-later */\n%s\n' "$minified" >"$file"
}
for file in "$page"/*.js "$page"/*.css; do
  case ${file##*/} in
    plane-intersection-wasm.js) ;;
    *) minify "$file" ;;
  esac
done

# The offline copy: every file a served page uses, those it starts from at the first visit,
# the licences and the installed app's bitmap icons when first asked for (a first visit stays
# small; the tab's icon is the drawing, smaller than its bitmap). Its cache is named after the
# contents, so that each new build replaces the old copy.
mapfile -t files < <(cd "$page" &&
  find . -type f ! -name plane-intersection-wasm.js -printf '%P\n' | LC_ALL=C sort)
contents=$(cd "$page" && sha256sum "${files[@]}" | sha256sum | cut -c1-16)
later_pattern='(LICENSE\.txt|^icons/.*\.png)$'
json_list() { local list; list=$(printf '"%s",' "$@"); echo "[${list%,}]"; }
mapfile -t first < <(printf '%s\n' "${files[@]}" | grep -Ev "$later_pattern")
mapfile -t later < <(printf '%s\n' "${files[@]}" | grep -E "$later_pattern")
sed -e "s|@CONTENTS@|$version-$contents|" -e "s|@FILES@|$(json_list "${first[@]}")|" \
  -e "s|@LATER_FILES@|$(json_list "${later[@]}")|" \
  app/web/service-worker.js >"$page/service-worker.js"
minify "$page/service-worker.js"

mkdir -p dist
zip=dist/plane-intersection-$version-web.zip
folder=plane-intersection-$version-web
rm -rf "build-web/$folder" "$zip"
cp -r "$page" "build-web/$folder"
(cd build-web && zip -q -r -X "../$zip" "$folder")
echo "Wrote $zip ($(stat -c %s "$zip") bytes)"

write_source_archive "$version"
