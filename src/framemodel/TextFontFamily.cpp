/*
 * Holds one table row per font family and builds QFonts from it. The lookups for names, groups and
 * samples read that table, while a switch tells which families are system designs. `font` tries a
 * design first, then a registered bundled face, then the family name through the alias table.
 * `ctFont` skips the bundled faces and knows only plain and bold.
 */
#include "framemodel/TextFontFamily.h"

#include "framemodel/BundledFontFace.h"
#include "framemodel/BundledFontRegistry.h"
#include "framemodel/FontAliases.h"

namespace borealith::framemodel {

namespace {

struct FamilyRow {
    TextFontFamily family;
    const char* displayName;
    const char* familyName; // nullptr for the system designs
    TextFontGroup group;
    const char* sampleText;
};

using F = TextFontFamily;
using G = TextFontGroup;

// Rows must stand in the order of the TextFontFamily enumerators, because `row` uses the
// enumerator's value as the index. A new family needs its row at the same position and a larger
// array size. The same order decides how families are listed within a group.
const std::array<FamilyRow, 20> kFamilies{{
    {F::notoSansCJK, "Noto Sans CJK", "Noto Sans CJK SC", G::chinese, "杂志 雑誌"},
    {F::pretendard, "Pretendard", "Pretendard Variable", G::korean, "서울 生活"},
    {F::barlow, "Barlow", "Barlow", G::latin, "MODERNE"},
    {F::barlowBlack, "Barlow Black", "Barlow Black", G::latin, "BOLD 78"},
    {F::dinAlternate, "DIN Alternate", "DIN Alternate", G::latin, "FIELD 06"},
    {F::poxel, "Poxel", nullptr /* the shipped file's own family, below */, G::latin, "PIXEL"},
    {F::digital7, "Digital-7", "Digital-7", G::latin, "NO. 028"},
    {F::systemSans, "System Sans", nullptr, G::latin, "Aa 字 あ"},
    {F::systemSerif, "Apple Serif", nullptr, G::latin, "Editorial"},
    {F::systemRounded, "Apple Rounded", nullptr, G::latin, "Sunday"},
    {F::systemMono, "System Mono", nullptr, G::latin, "MONO 001"},
    {F::systemSlab, "Editorial Serif", nullptr, G::latin, "Journal"},
    {F::figtree, "Figtree", "Figtree", G::latin, "Figtree 24"},
    {F::poppins, "Poppins", "Poppins", G::latin, "Poppins"},
    {F::spaceMono, "Space Mono", "Space Mono", G::latin, "MONO 500"},
    {F::pingFang, "苹方", "PingFang SC", G::chinese, "光与日常"},
    {F::hiraginoSans, "冬青黑体", "Hiragino Sans", G::japanese, "日々の記録"},
    {F::hiraginoMincho, "冬青明朝", "Hiragino Mincho ProN", G::japanese, "季節の物語"},
    {F::hiraginoMaru, "冬青圆体", "Hiragino Maru Gothic ProN", G::japanese, "やさしい朝"},
    {F::appleSDGothic, "Apple SD Gothic", "Apple SD Gothic Neo", G::korean, "오늘의 기록"},
}};

const FamilyRow& row(TextFontFamily family)
{
    return kFamilies[std::size_t(family)];
}

// Has a value for exactly the families that `familyName` gives no name; `font` relies on the two
// agreeing. Two families share the serif design and differ only in the italic their callers set.
std::optional<SystemFontDesign> systemDesign(TextFontFamily family)
{
    switch (family) {
    case F::systemSans: return SystemFontDesign::standard;
    case F::systemSerif:
    case F::systemSlab: return SystemFontDesign::serif;
    case F::systemRounded: return SystemFontDesign::rounded;
    case F::systemMono: return SystemFontDesign::monospaced;
    default: return std::nullopt;
    }
}

QFont systemFont(SystemFontDesign design, double size)
{
    QFont font;
    font.setFamilies(FontAliases::systemFamilies(design));
    // The style hint guides Qt's choice when none of the listed families is installed.
    if (design == SystemFontDesign::monospaced) font.setStyleHint(QFont::Monospace);
    if (design == SystemFontDesign::serif) font.setStyleHint(QFont::Serif);
    font.setPointSizeF(size);
    return font;
}

QFont namedFont(const QString& name, double size)
{
    QFont font;
    font.setFamilies(FontAliases::families(name));
    font.setPointSizeF(size);
    return font;
}

} // namespace

const std::vector<TextFontFamily>& allTextFontFamilies()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<TextFontFamily> all = [] {
        std::vector<TextFontFamily> list;
        for (const FamilyRow& r : kFamilies) list.push_back(r.family);
        return list;
    }();
    return all;
}

QString displayName(TextFontFamily family)
{
    return QString::fromUtf8(row(family).displayName);
}

std::optional<QString> familyName(TextFontFamily family)
{
    // Must come before the null check: this family's row holds no name either, and would otherwise
    // pass for a system design.
    if (family == F::poxel) return FontAliases::kPoxelFamilyName;
    if (!row(family).familyName) return std::nullopt;
    return QString::fromUtf8(row(family).familyName);
}

TextFontGroup group(TextFontFamily family)
{
    return row(family).group;
}

QString sampleText(TextFontFamily family)
{
    return QString::fromUtf8(row(family).sampleText);
}

QString title(TextFontGroup group)
{
    switch (group) {
    case G::latin: return QStringLiteral("西文");
    case G::chinese: return QStringLiteral("中文");
    case G::japanese: return QStringLiteral("日文");
    case G::korean: return QStringLiteral("韩文");
    }
    // Reached only by a value outside the enumeration; the switch covers all four groups.
    return {};
}

std::vector<TextFontFamily> families(TextFontGroup group)
{
    std::vector<TextFontFamily> list;
    for (const FamilyRow& r : kFamilies)
        if (r.group == group) list.push_back(r.family);
    return list;
}

QFont font(TextFontFamily family, double size, FontWeight weight)
{
    if (auto design = systemDesign(family)) {
        QFont font = systemFont(*design, size);
        font.setWeight(toQtWeight(weight));
        // Italic is what sets the slab family apart from the plain serif one, since both use the
        // same design.
        font.setItalic(family == F::systemSlab);
        return font;
    }
    // Dereferenced without a check because the families without a name have already returned
    // above.
    const QString name = *familyName(family);
    if (auto face = BundledFontFace::postScriptName(name, weight, false)) {
        // The face carries the weight; before registration has run, fall through to the name.
        if (auto registered = registeredFace(*face)) return fontForFace(*registered, size);
    }
    // Reached when no bundled face fits the name and weight, or when the face is not registered
    // yet. Here the weight has to be asked of the font system.
    QFont font = namedFont(name, size);
    font.setWeight(toQtWeight(weight));
    return font;
}

// A family that is no system design gets the standard one. The slab family comes out upright here;
// `ctFont` adds the italic itself.
QFont systemCTFont(TextFontFamily family, double size)
{
    return systemFont(systemDesign(family).value_or(SystemFontDesign::standard), size);
}

QFont ctFont(TextFontFamily family, double size, bool bold)
{
    // The name decides the route: a named family goes through the alias table, the others through
    // their system design.
    QFont font = familyName(family) ? namedFont(*familyName(family), size) : systemCTFont(family, size);
    if (bold) font.setWeight(QFont::Bold);
    if (family == F::systemSlab) font.setItalic(true);
    return font;
}

} // namespace borealith::framemodel
