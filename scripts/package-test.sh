#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package (Release, into build-pkg/) and tries it on a clean Debian 12:
# installs it with apt into a fresh bookworm chroot, starts the installed program under Xvfb
# and checks that it is still running after three seconds. Needs root (debootstrap, chroot).
# Before that, lintian, appstreamcli and desktop-file-validate must find nothing to report.
# The pristine chroot is kept in /var/cache/plane-intersection/bookworm-minbase ($PLANE_ROOT_CACHE
# instead, if set), shared with scripts/fresh-machine-test.sh, and copied for every run;
# delete that folder to make a new one. The last screen is saved as build-pkg/installed-start.png.
# Usage: scripts/package-test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

[[ $(id -u) -eq 0 ]] || { echo "Run as root: debootstrap and chroot need it." >&2; exit 1; }

scripts/install-deps.sh build package

# --- The package --------------------------------------------------------------------------
build=$repo/build-pkg
# Debian's own hardening flags, all of them (bindnow too), as a Debian build would use them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
source scripts/lib/build.sh
configure_and_build "$build" plane-intersection -DCMAKE_BUILD_TYPE=Release -DPLANE_TESTS=OFF \
  -DPLANE_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
rm -f "$build"/plane-intersection_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/plane-intersection_*.deb)
[[ -f ${debs[0]} && ${#debs[@]} -eq 1 ]] || { echo "cpack made no single .deb" >&2; exit 1; }
deb=${debs[0]}
echo "Package: $deb"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || { echo "Depends lacks $needed" >&2; exit 1; }
done
[[ $(dpkg-deb -f "$deb" Recommends) == *qt6-wayland* ]] || { echo "Recommends lacks qt6-wayland" >&2; exit 1; }
contents=$build/deb-contents
rm -rf "$contents"
dpkg-deb -x "$deb" "$contents"
desktop-file-validate "$contents"/usr/share/applications/*.desktop
echo "Desktop entry valid."

# Every tag fails, pedantic and experimental ones included.
lintian_tags=$(lintian -I -E --pedantic --fail-on error,warning,info,pedantic,experimental "$deb") &&
  [[ -z $lintian_tags ]] || { echo "lintian: ${lintian_tags:-failed}" >&2; exit 1; }
echo "lintian -I -E --pedantic: no tags."
# The metainfo with the desktop entry it launches; the screenshot's address is not fetched.
appstream=$(appstreamcli validate-tree --pedantic --no-net "$contents") &&
  ! grep -qE '^\s*[EWIP]: ' <<<"$appstream" || { echo "$appstream" >&2; exit 1; }
echo "appstreamcli validate-tree --pedantic --no-net: no hints."

# --- A clean bookworm -----------------------------------------------------------------------
source scripts/lib/debian-root.sh
base=$ROOT_CACHE/bookworm-minbase
make_base_root "$base"

root=$build/bookworm-test
source scripts/lib/cleanup.sh
on_exit_checked leave_root
claim_root "$root"
rm -rf --one-file-system "$root"
cp -a "$base" "$root"
enter_root "$root"
cp "$deb" "$root/tmp/"
# Downloads are kept between runs.
mkdir -p "$ROOT_CACHE/apt-archives/partial"
bind_into_root "$ROOT_CACHE/apt-archives" /var/cache/apt/archives
# --- Install, and start ---------------------------------------------------------------------
in_root apt-get update -qq
# shellcheck disable=SC2016  # the format is dpkg-query's, not the shell's
before=$(in_root dpkg-query -W -f '${Package}\n' | sort)
# Without the recommended packages: what the package depends on must be enough.
in_root apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" \
  >"$build/apt-install.log" 2>&1 || { tail -n 30 "$build/apt-install.log" >&2; exit 1; }
# shellcheck disable=SC2016
after=$(in_root dpkg-query -W -f '${Package}\n' | sort)
added=$(comm -13 <(echo "$before") <(echo "$after"))
echo "apt installed $(wc -l <<<"$added") packages: $(tr '\n' ' ' <<<"$added")"

# Before anything for the test goes in: every library the program and the X11 plugin load
# resolves, and the captions' font is there.
missing=$(in_root sh -c 'ldd /usr/bin/plane-intersection \
  /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so | grep "not found"' || true)
[[ -z $missing ]] || { echo "Unresolved libraries in the chroot:" >&2; echo "$missing" >&2; exit 1; }
font=$(in_root fc-match -f '%{family}' 'Liberation Sans')
[[ $font == *"Liberation Sans"* ]] || { echo "Liberation Sans missing (fc-match: $font)" >&2; exit 1; }

# The test's own X server.
in_root apt-get install -y -qq --no-install-recommends xvfb >/dev/null
cat >"$root/tmp/start-test.sh" <<'EOF'
set -u
rm -f /tmp/Xvfb_screen0 /tmp/display
# Xvfb picks a free display and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -fbdir /tmp 3>/tmp/display \
  >/tmp/xvfb.log 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s /tmp/display ] && break; sleep 0.1; done
number=$(head -n1 /tmp/display)
case $number in
  ''|*[!0-9]*) echo "Xvfb did not start"; cat /tmp/xvfb.log; kill "$xvfb"; exit 1 ;;
esac
export DISPLAY=:$number
plane-intersection >/tmp/program.log 2>&1 &
program=$!
sleep 3
status=0
if kill -0 "$program" 2>/dev/null; then
  echo "plane-intersection is running after 3 s."
  cp /tmp/Xvfb_screen0 /tmp/screen.xwd
  kill "$program"
else
  wait "$program"
  echo "plane-intersection ended within 3 s with status $?:"
  status=1
fi
wait "$program" 2>/dev/null
cat /tmp/program.log
kill "$xvfb"
wait "$xvfb" 2>/dev/null
exit "$status"
EOF
in_root /bin/bash /tmp/start-test.sh

# The window must have been drawn: the client area is not one flat colour.
shot=$build/installed-start.png
convert "xwd:$root/tmp/screen.xwd" "$shot"
colours=$(convert "$shot" -crop 803x513+193+181 +repage -format '%k' info:)
[[ $colours -gt 8 ]] || { echo "The window area has only $colours colours: nothing drawn?" >&2; exit 1; }
echo "Screen saved as $shot ($colours colours in the window)."
echo "Package test passed."
