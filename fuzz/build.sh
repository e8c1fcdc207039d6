#!/usr/bin/env bash
# Builds a fuzzer with clang's libFuzzer (Debian's clang package, not among the packages
# scripts/install-deps installs: the test suite needs none, it replays the state files' corpus
# without libFuzzer) and, given a duration, runs it over its seed corpus:
#   fuzz/build.sh [seconds]               the metadata fuzzer
#   fuzz/build.sh state-files [seconds]   every JSON store the app reads, in a clang build of its
#                                         own ($FUZZ_OUT/state-files)
# Crashing inputs are kept in fuzz/crashers/; those of the state files join
# fuzz/corpus/state-files, which the test suite replays.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${FUZZ_OUT:-$root/build/fuzz}
mkdir -p "$out" "$here/crashers"

if [ "${1:-}" = state-files ]; then
  shift
  # clang 14 cannot emit the function sanitizer's prologue for a coroutine's split parts
  # ("Cannot represent a difference across sections"), so that one check stays off.
  flags="-O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function"
  cmake -S "$root" -B "$out/state-files" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DCMAKE_CXX_FLAGS_DEBUG="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DBOREALITH_LIBFUZZER=ON -DBOREALITH_BUILD_BENCH=OFF
  cmake --build "$out/state-files" --target state-files-fuzzer -j "${JOBS:-4}"
  seconds=${1:-0}
  if [ "$seconds" -gt 0 ]; then
    mkdir -p "$out/state-files-corpus"
    cp -n "$here"/corpus/state-files/* "$out/state-files-corpus/" 2>/dev/null || true
    (cd "$here/crashers" && "$out/state-files/fuzz/state-files-fuzzer" -max_total_time="$seconds" -timeout=10 \
       -rss_limit_mb=2048 -max_len=262144 -artifact_prefix="$here/crashers/" "$out/state-files-corpus")
  fi
  exit 0
fi

sources=(
  "$here/ImageMetadataFuzzer.cpp"
  "$root/src/platform/imageio/ImageMetadataReader.cpp"
  "$root/src/platform/imageio/ExifPropertyMapping.cpp"
  "$root/src/platform/imageio/HeifReader.cpp"
  "$root/src/platform/imageio/ImageHeaderReader.cpp"
  "$root/src/platform/imageio/Exiv2Runtime.cpp"
  "$root/src/platform/imageio/LibraryFailure.cpp"
  "$root/src/platform/imageio/RawFileNames.cpp"
  "$root/src/platform/imageio/VipsRuntime.cpp"
  "$root/src/library/PhotoMetadataReader.cpp"
  "$root/src/library/MetadataValues.cpp"
  "$root/src/photo/PhotoMetadata.cpp"
  "$root/src/photo/PhotoAsset.cpp"
  "$root/src/photo/PhotoFormat.cpp"
  "$root/src/photo/FixedLensTable.cpp"
  "$root/src/platform/json/Json.cpp"
  "$root/src/platform/json/Date.cpp"
)
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -DQT_NO_KEYWORDS -fPIC \
  -I"$root/src" \
  $(pkg-config --cflags Qt6Core vips-cpp libraw_r exiv2 libheif) \
  "${sources[@]}" -o "$out/image-metadata-fuzzer" \
  $(pkg-config --libs Qt6Core vips-cpp libraw_r exiv2 libheif)

seconds=${1:-0}
if [ "$seconds" -gt 0 ]; then
  mkdir -p "$out/corpus"
  cp -n "$here"/seeds/* "$out/corpus/" 2>/dev/null || true
  (cd "$here/crashers" && "$out/image-metadata-fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
     -max_len=65536 -artifact_prefix="$here/crashers/" "$out/corpus")
fi
