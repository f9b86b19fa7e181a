#!/usr/bin/env bash
# Builds the libraries that the Windows programs link statically: Qt, libsodium, libxlsxwriter and
# libarchive, from Debian's source packages of the versions pinned below, with MinGW-w64.
#
# What it builds goes to a cache folder outside the clone, named after this script's contents, so
# that a second run on the same machine costs nothing. It prints that folder, and keeps the link
# "windows" beside it pointing there, which cmake/mingw.cmake reads.
set -euo pipefail
cd "$(dirname "$0")/.."

sources=(
    qt6-base=6.4.2+dfsg-10
    libsodium=1.0.18-1+deb12u1
    libxlsxwriter=1.1.4-2
    libarchive=3.6.2-1+deb12u5
)

cache=${XUD_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/xud-voqv}
key=$(sha256sum <"$0" | cut -c1-12)
prefix=$cache/windows-$key
if [ -f "$prefix/.done" ]; then
    ln -sfn "windows-$key" "$cache/windows"
    echo "$prefix"
    exit 0
fi

scripts/install-packages.sh --windows >&2

# apt-get source needs source lines for the archive and suites that apt already uses.
if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    list=/etc/apt/sources.list.d/xud-voqv-sources
    for file in /etc/apt/sources.list.d/*.sources; do
        if grep -q '^Types:.*\bdeb\b' "$file"; then
            sed 's/^Types:.*/Types: deb-src/' "$file"
            echo
        fi
    done | "${as_root[@]}" tee "$list.sources" >/dev/null
    { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
        sed -n 's/^deb /deb-src /p' | "${as_root[@]}" tee "$list.list" >/dev/null
    "${as_root[@]}" apt-get update >&2
fi

work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
cd "$work"
echo "Compilando las bibliotecas para Windows; la primera vez tarda media hora." >&2
log=$work/build.log
exec 3>&2 2>"$log"
trap 'tail -n 60 "$log" >&3; echo "Falló: vea $log" >&3' ERR
for source in "${sources[@]}"; do
    apt-get source --download-only "$source" >&2
done
for description in *.dsc; do
    dpkg-source --no-check -x "$description" >&2
done

toolchain=$OLDPWD/cmake/mingw.cmake
export XUD_WINDOWS_TOOLCHAIN=$prefix WINEPREFIX=$work/wine WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
jobs=$(nproc)
crossCMake() {
    cmake -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >&2
}

echo "  Qt" >&3
crossCMake -S qt6-base-*/ -B qt-build \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_static_runtime=ON -DFEATURE_tabletevent=OFF -DFEATURE_opengl=ON \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF -DFEATURE_system_zlib=OFF
cmake --build qt-build -j "$jobs" >&2
cmake --install qt-build >&2

echo "  libsodium" >&3
(
    cd libsodium-*/
    ./autogen.sh -s >&2
    ./configure --host=x86_64-w64-mingw32 --prefix="$prefix" --disable-shared --enable-static \
        --disable-ssp >&2
    make -j "$jobs" >&2
    make install >&2
)

echo "  libxlsxwriter" >&3
crossCMake -S libxlsxwriter-*/ -B xlsxwriter-build -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF
cmake --build xlsxwriter-build -j "$jobs" >&2
cmake --install xlsxwriter-build >&2

echo "  libarchive" >&3
options=()
for feature in OPENSSL CNG LIBB2 LZ4 LZO LZMA ZSTD BZip2 LIBXML2 EXPAT PCREPOSIX \
    NETTLE MBEDTLS ICONV ACL XATTR TAR CPIO CAT TEST WERROR; do
    options+=("-DENABLE_$feature=OFF")
done
crossCMake -S libarchive-*/ -B archive-build -DENABLE_ZLIB=ON -DPOSIX_REGEX_LIB=NONE \
    -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a "${options[@]}"
cmake --build archive-build -j "$jobs" >&2
cmake --install archive-build >&2
# It builds a DLL too, whose import library would be linked in place of the static one.
rm "$prefix/bin/libarchive.dll" "$prefix/lib/libarchive.dll.a"
mv "$prefix/lib/libarchive_static.a" "$prefix/lib/libarchive.a"

cd "$cache"
rm -rf "$work"
printf '%s\n' "${sources[@]}" >"$prefix/.done"
ln -sfn "windows-$key" "$cache/windows"
echo "$prefix"
