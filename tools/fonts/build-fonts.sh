#!/usr/bin/env bash
# Rebuilds resources/Fonts from their open sources.
#
# Needs: npm, Debian's python3-fonttools and python3-brotli (WOFF2 reading),
# fonts-noto-cjk, fonts-dseg and fonts-opendin. Run from anywhere:
#   tools/fonts/build-fonts.sh
# The files it writes are committed; the app never runs this script.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="$root/resources/Fonts"
python=/usr/bin/python3
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out/licenses"

weights=(100:Thin 200:ExtraLight 300:Light 400:Regular 500:Medium 600:SemiBold 700:Bold 800:ExtraBold 900:Black)

fetch() { # npm package -> unpacked folder
  local package="$1" dir="$work/$(echo "$1" | tr '/@' '__')"
  mkdir -p "$dir"
  (cd "$dir" && npm pack "$package" --silent >/dev/null && tar xzf ./*.tgz)
  echo "$dir/package"
}

# web font face (latin + latin-ext subsets) -> one TTF under the face's file name
merge_face() { # pkgdir slug weight style outfile [--rename FAMILY STYLE]
  local files="$1/files" slug="$2" weight="$3" style="$4" target="$5"
  shift 5
  echo "$target"
  "$python" "$here/merge_subsets.py" "$@" "$out/$target" \
    "$files/$slug-latin-$weight-$style.woff2" "$files/$slug-latin-ext-$weight-$style.woff2"
}

barlow="$(fetch @fontsource/barlow)"
for entry in "${weights[@]}"; do
  merge_face "$barlow" barlow "${entry%%:*}" normal "Barlow-${entry#*:}.ttf"
done
for entry in "${weights[@]}"; do
  name="${entry#*:}"; [ "$name" = Regular ] && name=""
  merge_face "$barlow" barlow "${entry%%:*}" italic "Barlow-${name}Italic.ttf"
done
cp "$barlow/LICENSE" "$out/licenses/Barlow-OFL.txt"

poppins="$(fetch @fontsource/poppins)"
for entry in "${weights[@]}"; do
  merge_face "$poppins" poppins "${entry%%:*}" normal "Poppins-${entry#*:}.ttf"
done
cp "$poppins/LICENSE" "$out/licenses/Poppins-OFL.txt"

figtree="$(fetch @fontsource/figtree)"
# This build names its faces after the variable instance ("Figtree Light"): restore "Figtree".
for entry in "${weights[@]:2}"; do
  merge_face "$figtree" figtree "${entry%%:*}" normal "Figtree-${entry#*:}.ttf" --rename Figtree "${entry#*:}"
done
cp "$figtree/LICENSE" "$out/licenses/Figtree-OFL.txt"

spacemono="$(fetch @fontsource/space-mono)"
merge_face "$spacemono" space-mono 400 normal SpaceMono-Regular.ttf
merge_face "$spacemono" space-mono 700 normal SpaceMono-Bold.ttf
cp "$spacemono/LICENSE" "$out/licenses/SpaceMono-OFL.txt"

# Stand-in for the "poxel.ttf" pixel face.
pixel="$(fetch @fontsource/pixelify-sans)"
merge_face "$pixel" pixelify-sans 400 normal poxel.ttf
cp "$pixel/LICENSE" "$out/licenses/PixelifySans-OFL.txt"

# Pretendard's licence reserves its name, so the file ships unmodified.
pretendard="$(fetch pretendard)"
cp "$pretendard/dist/public/static/Pretendard-Regular.otf" "$out/pretendard.ttf"
cp "$pretendard/dist/LICENSE.txt" "$out/licenses/Pretendard-OFL.txt"

# Simplified Chinese face, taken out of Debian's Noto Sans CJK collection.
"$python" - "$out/NotoSansCJKsc-Regular.otf" <<'PY'
import sys
from fontTools.ttLib import TTCollection
collection = TTCollection("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
for font in collection.fonts:
    if font["name"].getDebugName(6) == "NotoSansCJKsc-Regular":
        font.save(sys.argv[1])
        break
else:
    sys.exit("NotoSansCJKsc-Regular not found in the collection")
PY
cp /usr/share/doc/fonts-noto-cjk/copyright "$out/licenses/NotoSansCJK-copyright.txt"

# Open stand-ins for the seven-segment and DIN faces; their licences reserve their names,
# so the files ship unmodified and the app reaches them through its alias table.
cp /usr/share/fonts/truetype/dseg/DSEG7Classic-Regular.ttf "$out/digital-7.ttf"
cp /usr/share/doc/fonts-dseg/copyright "$out/licenses/DSEG-copyright.txt"
cp /usr/share/fonts/truetype/opendin/OSP-DIN.ttf "$out/din-alternate-bold.ttf"
cp /usr/share/doc/fonts-opendin/copyright "$out/licenses/OSP-DIN-copyright.txt"

echo "done: $(ls "$out" | grep -cE '\.(ttf|otf)$') font files in $out"
