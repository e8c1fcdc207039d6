#!/usr/bin/env python3
"""Generates the maker logo images in resources/Maker/.

Real maker logos are trademarks, so every logo here is a neutral wordmark: the maker's name set
in Barlow SemiBold (shipped in resources/Fonts, SIL Open Font License), trimmed to its ink.

Variants. The templates ask for the "dark" variant when they draw on a dark background (an info
strip in dark mode, whose fallback text is white) and for the overlay marks laid over the photo,
which recolour any logo that is not a solid badge. So:
  Maker/dark/<key>.png   white lettering on transparency, for dark backgrounds;
  Maker/light/<key>.png  black lettering on transparency, for light backgrounds.

Also writes Maker/badge/solid-badge.png, a synthetic filled badge that only tests use.

Needs ImageMagick's `convert`. Run from the repository root:  tools/make_maker_logos.py
"""

import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FONT = ROOT / "resources" / "Fonts" / "Barlow-SemiBold.ttf"
OUT = ROOT / "resources" / "Maker"
HEIGHT = 96  # pixels of the text line; the templates fit logos into boxes of about this height

# The wordmark of each key that makerLogoAssetName can return.
NAMES = {
    "agfa": "AGFA", "alpa": "ALPA", "apple": "Apple", "arca-swiss": "ARCA-SWISS", "bronica": "BRONICA",
    "cambo": "CAMBO", "canon": "Canon", "casio": "CASIO", "chamonix": "CHAMONIX", "contax": "CONTAX",
    "cosina": "COSINA", "deardorff": "DEARDORFF", "dji": "DJI", "dxo": "DxO", "ebony": "EBONY",
    "epson": "EPSON", "exakta": "EXAKTA", "fujifilm": "FUJIFILM", "goldstar": "GoldStar", "gopro": "GoPro",
    "hasselblad": "HASSELBLAD", "horseman": "HORSEMAN", "hp": "HP", "ilford": "ILFORD",
    "insta360": "Insta360", "jvc": "JVC", "kodak": "Kodak", "konica": "Konica", "kyocera": "KYOCERA",
    "leaf": "Leaf", "leica": "Leica", "lg": "LG", "linhof": "Linhof", "lomo": "LOMO",
    "lomography": "Lomography", "lumix": "LUMIX", "mamiya": "Mamiya", "minolta": "MINOLTA",
    "minolta-konica": "KONICA MINOLTA", "minox": "MINOX", "nikon": "Nikon", "olympus": "OLYMPUS",
    "om-digital-solutions": "OM SYSTEM", "panasonic": "Panasonic", "pentacon": "PENTACON",
    "pentax": "PENTAX", "phaseone": "Phase One", "polaroid": "Polaroid", "ricoh": "RICOH",
    "rollei": "Rollei", "samsung": "SAMSUNG", "seagull": "Seagull", "sigma": "SIGMA", "sinar": "SINAR",
    "sony": "SONY", "topcon": "TOPCON", "voigtlander": "Voigtländer", "yashica": "YASHICA",
    "zeiss": "ZEISS",
}


def table_keys():
    """The keys of the lookup table in src/framemodel/MakerLogoKey.cpp."""
    source = (ROOT / "src" / "framemodel" / "MakerLogoKey.cpp").read_text(encoding="utf-8")
    return set(re.findall(r'\{"[^"]*",\s*"([a-z0-9-]+)"\}', source))


def wordmark(text, colour, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(
        ["convert", "-background", "none", "-fill", colour, "-font", str(FONT), "-pointsize", str(HEIGHT),
         "label:" + text, "-trim", "+repage", "-strip", "-define", "png:compression-level=9",
         "-define", "png:color-type=4", str(path)],
        check=True)


def main():
    keys = table_keys()
    missing = sorted(keys - NAMES.keys())
    if missing:
        sys.exit("no wordmark for: " + ", ".join(missing))
    for key in sorted(keys):
        wordmark(NAMES[key], "white", OUT / "dark" / (key + ".png"))
        wordmark(NAMES[key], "black", OUT / "light" / (key + ".png"))
    badge = OUT / "badge" / "solid-badge.png"
    badge.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["convert", "-size", "120x80", "xc:#c8102e", "-strip", str(badge)], check=True)


if __name__ == "__main__":
    main()
