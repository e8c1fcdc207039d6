#!/usr/bin/python3
"""Merges the unicode-range subsets of one web font face into one TrueType file.

Usage: merge_subsets.py [--rename FAMILY STYLE] OUT.ttf SUBSET.woff2 [SUBSET.woff2 ...]

The first subset (latin) keeps its glyphs, layout tables and names; each
later subset (latin-ext, ...) only adds the glyphs and cmap entries that the
earlier ones lack, so characters such as "ƒ", "—", "°" and "′" from latin-ext
become part of the face without disturbing latin kerning.
"""
import sys

from fontTools.ttLib import TTFont


def add_subset(base, extra):
    base_cmap = base.getBestCmap()
    extra_cmap = extra.getBestCmap()
    glyph_order = list(base.getGlyphOrder())
    known = set(glyph_order)
    base_glyf = base["glyf"]
    extra_glyf = extra["glyf"]
    added = {}

    def copy_glyph(name):
        if name in added:
            return added[name]
        new_name = name
        suffix = 1
        while new_name in known:
            new_name = f"{name}.ext{suffix}"
            suffix += 1
        glyph = extra_glyf[name]
        # Composite glyphs refer to their components by name: bring them along.
        if glyph.isComposite():
            for component in glyph.components:
                component.glyphName = copy_glyph(component.glyphName)
        base_glyf.glyphs[new_name] = glyph
        base["hmtx"].metrics[new_name] = extra["hmtx"].metrics[name]
        glyph_order.append(new_name)
        known.add(new_name)
        added[name] = new_name
        return new_name

    for codepoint, name in sorted(extra_cmap.items()):
        if codepoint in base_cmap:
            continue
        new_name = copy_glyph(name)
        for table in base["cmap"].tables:
            if table.isUnicode():
                if table.format == 4 and codepoint > 0xFFFF:
                    continue
                table.cmap[codepoint] = new_name

    base.setGlyphOrder(glyph_order)
    base_glyf.glyphOrder = glyph_order
    # Drop the glyph order's cached id map so ids are recomputed on save.
    if hasattr(base, "_reverseGlyphOrderDict"):
        del base._reverseGlyphOrderDict
    base["maxp"].numGlyphs = len(glyph_order)
    if "post" in base:
        base["post"].extraNames = []
        base["post"].mapping = {}
    return len(added)


def rename(font, family, style):
    """Writes the standard names of one static face of a family.

    Some web builds carry the names of the variable-font instance they were cut
    from ("Figtree Light Bold"); the app looks faces up as "Family-Style".
    """
    ribbi = style in ("Regular", "Bold")
    legacy_family = family if ribbi else f"{family} {style}"
    names = {
        1: legacy_family,
        2: style if ribbi else "Regular",
        3: f"{family}-{style}",
        4: family if style == "Regular" else f"{family} {style}",
        6: f"{family}-{style}",
        16: family,
        17: style,
    }
    table = font["name"]
    for name_id in (1, 2, 3, 4, 6, 16, 17, 21, 22):
        table.removeNames(nameID=name_id)
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)
        table.setName(text, name_id, 1, 0, 0)


def main(argv):
    args = argv[1:]
    new_names = None
    if args[0] == "--rename":
        new_names = (args[1], args[2])
        args = args[3:]
    out, first, *rest = args
    base = TTFont(first, recalcTimestamp=False)
    base.flavor = None
    for path in rest:
        extra = TTFont(path)
        count = add_subset(base, extra)
        print(f"  + {count} glyphs from {path.rsplit('/', 1)[-1]}")
    if new_names:
        rename(base, *new_names)
    base["head"].checkSumAdjustment = 0
    base.save(out)


if __name__ == "__main__":
    main(sys.argv)
