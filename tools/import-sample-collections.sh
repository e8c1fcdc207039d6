#!/usr/bin/env bash
# Copies the sample photos into resources/SampleCollections from Debian's mate-backgrounds
# package (photographs under GPL-2+, credited per file in resources/SampleCollections/manifest.json).
# The files are copied unchanged; their checksums are pinned so a different upload is noticed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/resources/SampleCollections"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && apt-get download mate-backgrounds >/dev/null)
dpkg -x "$work"/mate-backgrounds_*.deb "$work/x"
src="$work/x/usr/share/backgrounds/mate/nature"

copy() { # collection file sha256
    mkdir -p "$out/$1"
    echo "$3  $src/$2" | sha256sum --check --quiet
    install -m 0644 "$src/$2" "$out/$1/$2"
}
copy nature Dune.jpg       8a67c2cb0be8c46b70c237311a4fa4d2b4ac7d39568135384787801fa5cc9a91
copy nature Storm.jpg      77ca53077831d3237f73393a91fc879158abc046d852941c26e90de336356957
copy nature Wood.jpg       19c78500ac00a622e19907ab9cc7d06d46fe08c4a6142759a84195696150ec07
copy nature Blinds.jpg     f7aac0dcc2e06d0491643e84df3da1d9db7c4610f58806a880d56e074799f600
copy closeups LadyBird.jpg     e35a9a4126ef969c90b29c038058c5a575a20eadd84106a37bf1fa9931e7b61d
copy closeups RainDrops.jpg    3e4ea9671c28c90a86cf67b3db9daf18c4741587c596333a7529ca589aaa0c16
copy closeups FreshFlower.jpg  972b0a0c4e5e3fa93f4f244fc84bc64b121a5eac3aaa5856f1308c1f38a02f8e
copy closeups YellowFlower.jpg 254da96256acb7add685679775a04d1e4a5bc8cd13e5a5a3d61351ce198a5306
echo "sample photos copied into $out"
