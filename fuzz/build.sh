#!/usr/bin/env bash
# Builds the metadata fuzzer with clang's libFuzzer (Debian's clang package) and, given a
# duration, runs it over the seed corpus:  fuzz/build.sh [seconds]
# Crashing inputs are kept in fuzz/crashers/ and become test fixtures (tests/data/fuzz).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${FUZZ_OUT:-$root/build/fuzz}
mkdir -p "$out" "$here/crashers"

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
