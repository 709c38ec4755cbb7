#!/usr/bin/env bash
# The Debian package as a person installing it meets it: made by cpack from
# the build folder, clean in lintian, with a valid menu entry, metadata and
# manual page, and holding exactly the files a plain install puts in place.
#   check.sh BUILD_FOLDER VERSION
set -euo pipefail
build=$(realpath "$1")
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack" > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb="$work/cpack/quorvel_${version}_$(dpkg --print-architecture).deb"
[[ -f $deb ]] || { fail "cpack made no $(basename "$deb"):"; ls "$work/cpack"; exit 1; }

# The control fields a package manager and its user read.
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Section) == games ]] || fail "section is '$(field Section)', not games"
# Wayland's plugin, and the bell there: libcanberra, its backend for the
# sound server and the sound theme, which the program loads only there.
for package in qt6-wayland libcanberra0 libcanberra-pulse sound-theme-freedesktop; do
  [[ $(field Recommends) == *"$package"* ]] || fail "$package is not recommended: $(field Recommends)"
done
# Computed from the program: Qt's Gui library and the C library at least,
# and never Qt's widgets, which the program does not use.
for library in libqt6gui6 libc6; do
  [[ $(field Depends) == *"$library ("* ]] || fail "Depends lacks $library: $(field Depends)"
done
[[ $(field Depends) != *libqt6widgets6* ]] || fail "Depends names Qt's widgets: $(field Depends)"
(( $(field Description | wc -l) > 3 )) || fail "the description has no real long part"

if ! lintian --fail-on error "$deb" > "$work/lintian.log" 2>&1; then
  fail "lintian reports errors:"; cat "$work/lintian.log"
fi

# Installed into a scratch root, the package holds exactly what
# `cmake --install` puts under the same prefix, byte for byte.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --force-not-root --log=/dev/null -i "$deb" > "$work/dpkg.log" 2>&1 \
  || { cat "$work/dpkg.log"; exit 1; }
DESTDIR="$work/plain" cmake --install "$build" --prefix /usr --strip > /dev/null
diff -r --no-dereference "$root/usr" "$work/plain/usr" || fail "the package and a plain install differ (above)"

share="$root/usr/share"
[[ -x $root/usr/games/quorvel ]] || fail "no program at /usr/games/quorvel"
desktop-file-validate "$share/applications/io.github.quorvel.Quorvel.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/io.github.quorvel.Quorvel.metainfo.xml" > "$work/appstream.log" 2>&1 \
  || { fail "appstreamcli validate:"; cat "$work/appstream.log"; }

# The manual page renders without a single warning from man or groff.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
             "$share/man/man6/quorvel.6.gz" 2>&1 > /dev/null)
[[ -z $warnings ]] || fail "the manual page renders with warnings: $warnings"

# Each icon is the size of the folder it stands in, and the sizes the
# classic desktop knew are pixel art of its time: hard edges, every pixel
# wholly opaque or wholly transparent, at most 16 colours up to 32 pixels
# and a 256-colour palette at 48. A shrunken drawing would smear into
# dozens of blended colours and soft edges.
for size in 16 24 32 48 64 128 256; do
  icon="$share/icons/hicolor/${size}x${size}/apps/io.github.quorvel.Quorvel.png"
  if [[ ! -f $icon ]]; then
    fail "no icon at ${size}x${size}"
  elif [[ $(identify -format '%wx%h' "$icon") != "${size}x${size}" ]]; then
    fail "the ${size}x${size} icon is $(identify -format '%wx%h' "$icon")"
  elif (( size <= 32 && $(identify -format '%k' "$icon") > 16 )); then
    fail "the ${size}x${size} icon has $(identify -format '%k' "$icon") colours, more than pixel art's 16"
  elif (( size <= 48 && $(identify -format '%k' "$icon") > 256 )); then
    fail "the ${size}x${size} icon has $(identify -format '%k' "$icon") colours, more than a palette's 256"
  elif (( size <= 48 )) && [[ -n $(convert "$icon" -alpha extract -format %c histogram:info:- |
                                   grep -v -E 'gray\((0|255)\)$') ]]; then
    fail "the ${size}x${size} icon has partly transparent pixels"
  fi
done

if (( failures )); then
  echo "$failures failed"
  exit 1
fi
echo "package checks: all passed"
