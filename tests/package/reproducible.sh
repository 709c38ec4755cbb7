#!/usr/bin/env bash
# Two builds of the same sources, in folders of other names and depths, from
# files of other times, give the same Debian package, the same Windows
# program and the same Windows archive, byte for byte.
#   reproducible.sh SOURCE_FOLDER BUILD_TYPE
# The sources are the files of SOURCE_FOLDER that git tracks or would, as
# they are there now. Each build makes only what the packages hold: the
# Linux program with its compressed documents and the package, the Windows
# program and its archive; the two builds take two to four minutes on two
# cores. Exits 77 where the Windows cross compiler is missing (bash
# tools/build-windows.sh installs it) or the sources are not a git
# checkout.
set -euo pipefail
source=$(realpath "$1")
build_type=$2
command -v x86_64-w64-mingw32-g++-posix >/dev/null || { echo "SKIP: no mingw-w64 cross compiler"; exit 77; }
git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "SKIP: $source is not a git checkout"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# copy FOLDER TIME: the sources, each file changed last at TIME.
copy()
{
    mkdir -p "$1"
    git -C "$source" ls-files -z --cached --others --exclude-standard | (cd "$source" && tar --null -T - -cf -) |
        tar -xf - -C "$1"
    find "$1" -exec touch -h -d "$2" {} +
}

# build FOLDER: both programs and their packages, in FOLDER/linux and
# FOLDER/windows.
build()
{
    (
        cd "$1" &&
            cmake -S . -B linux -G Ninja -DCMAKE_BUILD_TYPE="$build_type" -DQUORVEL_TESTS=OFF -DQUORVEL_BENCH=OFF &&
            cmake --build linux --target quorvel compressed_docs &&
            (cd linux && cpack -G DEB) &&
            cmake -S . -B windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
                -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF &&
            cmake --build windows --target quorvel &&
            (cd windows && cpack -G ZIP)
    ) >"$work/build.log" 2>&1 || { tail -n 30 "$work/build.log"; exit 1; }
}

started=$SECONDS
first=$work/a/quorvel
second=$work/another/place/src
copy "$first" now
copy "$second" "2001-02-03 04:05:06"
build "$first"
build "$second"
echo "built twice in $((SECONDS - started)) s"

failures=0
same()
{
    if cmp -s "$first/$1" "$second/$1"; then
        echo "same: $1 ($(stat -c %s "$first/$1") bytes)"
    else
        echo "FAIL: $1 differs between the builds"
        failures=$((failures + 1))
        return 1
    fi
}

deb=$(cd "$first" && echo linux/*.deb)
zip=$(cd "$first" && echo windows/*.zip)
if ! same "$deb"; then
    # Where they differ: the members, then what the members hold.
    for side in first second; do
        mkdir -p "$work/$side" && (cd "$work/$side" && ar x "${!side}/$deb" && ar tv "${!side}/$deb" >members &&
            tar tvf data.tar.* >data && tar tvf control.tar.* >control && mkdir files && tar xf data.tar.* -C files)
    done
    diff "$work/first/members" "$work/second/members" || true
    diff "$work/first/data" "$work/second/data" || true
    diff "$work/first/control" "$work/second/control" || true
    diff -r "$work/first/files" "$work/second/files" || true
fi
same windows/quorvel.exe || cmp -l "$first/windows/quorvel.exe" "$second/windows/quorvel.exe" | head -n 5 || true
same "$zip" || diff <(unzip -Zl "$first/$zip") <(unzip -Zl "$second/$zip") || true

if ((failures)); then
    echo "$failures differ"
    exit 1
fi
echo "reproducible: all the same"
