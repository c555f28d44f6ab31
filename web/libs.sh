#!/bin/bash
# Builds the libraries of the browser build from Debian's source packages with
# emscripten: static FreeType, HarfBuzz, SDL2, SDL2_ttf, SDL2_image (its own
# PNG decoder only), SDL2_mixer (WAV, and Ogg Vorbis through its built-in
# stb_vorbis decoder) and inih, installed into one prefix.
# SDL2's C blenders and scaler are patched to the sums its x86 ones use
# (web/patches), so pictures blend and scale exactly as on the desktop.
# The prefix is named by the versions of all of them and of this recipe, so a
# new Debian version or a changed recipe builds a new one and an unchanged set
# is built once. Prints the prefix on its last line.
#
#   web/libs.sh CACHE_DIR [JOBS]
set -euo pipefail

cache=${1:?usage: web/libs.sh CACHE_DIR [JOBS]}
jobs=${2:-2}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)

# Debian source package, in build order (each one finds the ones before it).
packages=(freetype harfbuzz libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer libinih)

version() {
  apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -n 1
}

key=""
for p in "${packages[@]}"; do
  v=$(version "$p")
  if [ -z "$v" ]; then
    echo "web/libs.sh: no Debian source package '$p' (is there a deb-src entry? run 'make deps')" >&2
    exit 1
  fi
  key="$key $p=$v"
done
recipe=$(cat "$0" $(find "$here/patches" -type f -name '*.patch' 2>/dev/null | sort) | sha256sum | cut -c1-12)
name=$(echo "$key $recipe" | sha256sum | cut -c1-16)
prefix="$cache/prefix-$name"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
src="$cache/src"
work="$cache/work-$name"
rm -rf "$work" "$prefix"
mkdir -p "$src" "$work" "$prefix"
start=$(date +%s)

# The unpacked source folder of a Debian source package (fetched once).
source_dir() {
  local p=$1 v
  v=$(version "$p")
  local upstream=${v%-*}
  upstream=${upstream#*:}
  local dir="$src/$p-$upstream"
  if [ ! -d "$dir" ]; then
    (cd "$src" && apt-get source -q --only-source "$p=$v" >"$src/$p.log" 2>&1) || {
      cat "$src/$p.log" >&2
      exit 1
    }
  fi
  echo "$dir"
}

# emcmake cmake, build and install one package into the prefix. The patches
# of web/patches/PACKAGE are applied to a copy of its source first.
build() {
  local p=$1
  shift
  local dir
  dir=$(source_dir "$p")
  echo "== $p ($(basename "$dir"))" >&2
  if ls "$here/patches/$p"/*.patch >/dev/null 2>&1; then
    rm -rf "$work/$p-src"
    cp -a "$dir" "$work/$p-src"
    dir="$work/$p-src"
    for patch in "$here/patches/$p"/*.patch; do
      patch -s -p1 -d "$dir" <"$patch" || {
        echo "web/libs.sh: $(basename "$patch") does not apply to $p" >&2
        exit 1
      }
    done
  fi
  emcmake cmake -S "$dir" -B "$work/$p" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
    -DCMAKE_C_FLAGS="-O2" -DCMAKE_CXX_FLAGS="-O2" "$@" >"$work/$p.configure.log" 2>&1 || {
    tail -n 40 "$work/$p.configure.log" >&2
    exit 1
  }
  cmake --build "$work/$p" -j "$jobs" >"$work/$p.build.log" 2>&1 || {
    tail -n 40 "$work/$p.build.log" >&2
    exit 1
  }
  cmake --install "$work/$p" >"$work/$p.install.log" 2>&1 || {
    tail -n 20 "$work/$p.install.log" >&2
    exit 1
  }
}

# FreeType as Debian configures it (its patches are applied by apt-get source),
# without the optional codecs, which only compressed or colour fonts need.
build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# HarfBuzz shapes the texts in SDL2_ttf, as it does in Debian's build.
build harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
  -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_INTROSPECTION=OFF
build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
  -DSDL_THREADS=OFF
build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
build libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
build libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON

# inih is one C file (its Meson build's defaults are the header's).
dir=$(source_dir libinih)
echo "== libinih ($(basename "$dir"))" >&2
emcc -O2 -c "$dir/ini.c" -o "$work/ini.o"
emar rcs "$prefix/lib/libinih.a" "$work/ini.o"
cp "$dir/ini.h" "$prefix/include/"

echo "$key" >"$prefix/.versions"
echo "built in $(($(date +%s) - start)) s" >"$prefix/.complete"
echo "web/libs.sh: libraries built in $(($(date +%s) - start)) s into $prefix" >&2
rm -rf "$work"
echo "$prefix"
