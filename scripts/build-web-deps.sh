#!/usr/bin/env bash
# Builds the libraries the browser build links (zlib, libpng, FreeType, HarfBuzz, SDL2, SDL2_ttf, SDL2_mixer,
# libcrypto) with Emscripten from Debian's own source packages. Each lands in a cache folder named after the
# package and its version, outside the build tree, so later builds on this machine reuse it; the combined
# prefix is printed on the last line for CMake.
# Emscripten's ports are never used: they fetch sources from the internet.
set -euo pipefail

JOBS="${JOBS:-$(nproc)}"
# Debian's Emscripten finds its JavaScript parser among Debian's node modules, which a node from elsewhere does not
# search by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
CACHE="${MEADOW_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/meadowstep-web}"
EMVER="$(emcc -dumpversion 2>/dev/null || echo unknown)"
mkdir -p "$CACHE"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# apt-get source needs a deb-src entry; add one beside the binary entries, for the same archives.
ensure_sources() {
  if [ -n "$(apt-cache showsrc zlib 2>/dev/null | sed -n '/^Package:/p')" ]; then return; fi
  local list=/etc/apt/sources.list.d/meadowstep-web-src.sources
  echo "build-web-deps: adding source entries ($list)" >&2
  {
    for f in /etc/apt/sources.list.d/*.sources; do
      [ "$f" = "$list" ] && continue
      sed -n -e 's/^Types:.*/Types: deb-src/p' -e '/^\(URIs\|Suites\|Components\|Signed-By\):/p' -e '/^$/p' "$f"
      echo
    done
    if [ -f /etc/apt/sources.list ]; then
      grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > /etc/apt/sources.list.d/meadowstep-web-src.list || true
    fi
  } | $SUDO tee "$list" >/dev/null
  $SUDO apt-get update -qq
}

# The source package's version as the archive has it (the cache key).
version_of() { apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1; }

# Unpacks a source package into the cache once; echoes its folder.
fetch() {
  local pkg="$1" ver dir
  ver="$(version_of "$pkg")"
  dir="$CACHE/src/$pkg-$ver"
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir" && mkdir -p "$dir"
    (cd "$dir" && apt-get source -qq --only-source "$pkg=$ver" >/dev/null 2>&1 ||
       { echo "build-web-deps: apt-get source $pkg=$ver failed" >&2; exit 1; })
    touch "$dir/.unpacked"
  fi
  local tree
  tree="$(find "$dir" -mindepth 1 -maxdepth 1 -type d | head -1)"
  echo "$tree"
}

PREFIX="$CACHE/prefix-$EMVER"
mkdir -p "$PREFIX/lib" "$PREFIX/include"

# Builds one package unless its stamp (package, version, toolchain) is already there.
build() {
  local pkg="$1" fn="$2" ver stamp src
  ver="$(version_of "$pkg")"
  stamp="$PREFIX/.built-$pkg-$ver"
  [ -f "$stamp" ] && return
  src="$(fetch "$pkg")"
  echo "build-web-deps: building $pkg $ver" >&2
  local log="$CACHE/build-$pkg-$ver.log"
  # The step runs with errexit in force (it would be off inside an if).
  set +e
  (set -e; cd "$src"; "$fn" "$src") >"$log" 2>&1
  local status=$?
  set -e
  if [ $status -ne 0 ]; then
    echo "build-web-deps: $pkg failed; the end of $log:" >&2
    tail -30 "$log" >&2
    exit 1
  fi
  touch "$stamp"
}

EMFLAGS="-O2"

build_zlib() {
  # Debian's tree has no Windows resources, which zlib's CMake file insists on: the sources are compiled directly.
  local objs=()
  [ -f zconf.h ] || cp zconf.h.in zconf.h
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
           uncompr zutil; do
    emcc $EMFLAGS -DHAVE_UNISTD_H -c "$f.c" -o "$f.o"
    objs+=("$f.o")
  done
  emar rcs "$PREFIX/lib/libz.a" "${objs[@]}"
  cp zconf.h zlib.h "$PREFIX/include/"
}

build_png() {
  rm -rf b && mkdir b && cd b
  emcmake cmake .. -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" -DPNG_SHARED=OFF -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include" \
    -DCMAKE_C_FLAGS="$EMFLAGS" -DM_LIBRARY=
  emmake make -j"$JOBS" png_static
  cp libpng16.a "$PREFIX/lib/libpng16.a"
  ln -sf libpng16.a "$PREFIX/lib/libpng.a"
  cp ../png.h ../pngconf.h pnglibconf.h "$PREFIX/include/"
}

build_freetype() {
  # With the zlib above: its own copy would clash with it at link time.
  rm -rf b && mkdir b && cd b
  emcmake cmake .. -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include" -DHAVE_UNISTD_H=1 -DHAVE_FCNTL_H=1 -DCMAKE_C_FLAGS="$EMFLAGS"
  emmake make -j"$JOBS"
  emmake make install
}

build_harfbuzz() {
  # One translation unit holds the whole library; FreeType gives it the fonts' tables.
  mkdir -p "$PREFIX/include/harfbuzz"
  em++ $EMFLAGS -std=c++11 -fno-exceptions -fno-rtti -DHAVE_FREETYPE=1 -DHB_NO_MT=1 \
    -I"$PREFIX/include/freetype2" -c src/harfbuzz.cc -o harfbuzz.o
  emar rcs "$PREFIX/lib/libharfbuzz.a" harfbuzz.o
  cp src/hb*.h "$PREFIX/include/harfbuzz/"
}

build_sdl2() {
  rm -rf b && mkdir b && cd b
  emcmake cmake .. -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
    -DSDL_TEST=OFF -DSDL_THREADS=OFF -DCMAKE_C_FLAGS="$EMFLAGS"
  emmake make -j"$JOBS"
  emmake make install
}

build_sdl2_ttf() {
  # The library is one source file; it shapes through HarfBuzz.
  emcc $EMFLAGS -DTTF_USE_HARFBUZZ=1 -I"$PREFIX/include/SDL2" -I"$PREFIX/include/freetype2" \
    -I"$PREFIX/include/harfbuzz" -c SDL_ttf.c -o SDL_ttf.o
  emar rcs "$PREFIX/lib/libSDL2_ttf.a" SDL_ttf.o
  cp SDL_ttf.h "$PREFIX/include/SDL2/"
}

build_sdl2_mixer() {
  # The game plays PCM it makes itself: the mixer is built without any decoder.
  local objs=()
  for f in src/*.c src/codecs/load_aiff.c src/codecs/load_voc.c src/codecs/music_wav.c src/codecs/mp3utils.c; do
    [ -f "$f" ] || continue
    local o="$(basename "$f" .c).o"
    emcc $EMFLAGS -I"$PREFIX/include/SDL2" -Iinclude -Isrc -Isrc/codecs -DMUSIC_WAV -c "$f" -o "$o"
    objs+=("$o")
  done
  emar rcs "$PREFIX/lib/libSDL2_mixer.a" "${objs[@]}"
  cp include/SDL_mixer.h "$PREFIX/include/SDL2/" 2>/dev/null || cp SDL_mixer.h "$PREFIX/include/SDL2/"
}

build_openssl() {
  # libcrypto alone: no assembler, threads, engines or shared objects in the browser.
  ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine no-tests \
    no-async no-sock no-ui-console no-afalgeng --prefix="$PREFIX" CC=emcc AR=emar RANLIB=emranlib \
    CFLAGS="$EMFLAGS"
  make -j"$JOBS" build_generated
  make -j"$JOBS" libcrypto.a
  cp libcrypto.a "$PREFIX/lib/"
  mkdir -p "$PREFIX/include/openssl"
  cp include/openssl/*.h "$PREFIX/include/openssl/"
}

ensure_sources
build zlib build_zlib
build libpng1.6 build_png
build freetype build_freetype
build harfbuzz build_harfbuzz
build libsdl2 build_sdl2
build libsdl2-ttf build_sdl2_ttf
build libsdl2-mixer build_sdl2_mixer
build openssl build_openssl
echo "$PREFIX"
