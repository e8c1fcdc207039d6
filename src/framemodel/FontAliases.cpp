/*
 * Maps a requested font family to installed ones through one constant table. A design of the
 * system font is first turned into its key in that table and then takes the same path as a family
 * name. The table also goes to Qt as substitutions, but without the CJK fallback, which only
 * families() appends.
 */
#include "framemodel/FontAliases.h"

#include <QFont>

#include <array>
#include <mutex>

namespace borealith::framemodel::FontAliases {

namespace {

struct Alias {
    const char* requested;
    // The list only points at its elements. They last as long as the program because the table is
    // a namespace-scope constant initialised in place.
    std::initializer_list<const char*> installed;
};

// Requested family → installed families. Shipped stand-ins first; fallbacks after them fill
// characters the stand-in lacks ("/" in the seven-segment face, "—" in the DIN face).
const std::array<Alias, 12> kAliases{{
    {"Digital-7", {"DSEG7 Classic", "DSEG14 Classic"}},
    {"DIN Alternate", {"OSP-DIN", "Barlow"}},
    {"Pretendard Variable", {"Pretendard"}},
    {"PingFang SC", {"Noto Sans CJK SC"}},
    {"Hiragino Sans", {"Noto Sans CJK JP"}},
    {"Hiragino Mincho ProN", {"Noto Serif CJK JP", "Noto Serif CJK SC"}},
    {"Hiragino Maru Gothic ProN", {"MotoyaLMaru", "Noto Sans CJK JP"}},
    {"Apple SD Gothic Neo", {"Noto Sans CJK KR"}},
    // The system designs, under the names the platform layer gives them.
    {".SystemUI", {"Inter", "Noto Sans", "DejaVu Sans", "Noto Sans CJK SC"}},
    {".SystemUI-Serif", {"Noto Serif", "DejaVu Serif", "Noto Serif CJK SC"}},
    {".SystemUI-Rounded", {"Quicksand", "MotoyaLMaru", "Noto Sans", "Noto Sans CJK SC"}},
    {".SystemUI-Mono", {"DejaVu Sans Mono", "Noto Mono", "Noto Sans Mono CJK SC"}},
}};

const char* designKey(SystemFontDesign design)
{
    switch (design) {
    case SystemFontDesign::standard: return ".SystemUI";
    case SystemFontDesign::serif: return ".SystemUI-Serif";
    case SystemFontDesign::rounded: return ".SystemUI-Rounded";
    case SystemFontDesign::monospaced: return ".SystemUI-Mono";
    }
    // Reached only by a value outside the enum. The switch has no default label, so a compiler can
    // warn about a design without a case.
    return ".SystemUI";
}

const Alias* findAlias(const QString& requested)
{
    // The match is exact and case-sensitive: "digital-7" finds nothing and would be passed on as
    // an unknown family.
    for (const Alias& alias : kAliases)
        if (requested == QLatin1String(alias.requested)) return &alias;
    return nullptr;
}

QStringList installedOf(const Alias& alias)
{
    QStringList list;
    for (const char* name : alias.installed) list << QString::fromUtf8(name);
    return list;
}

} // namespace

QStringList families(const QString& requestedFamily)
{
    QStringList list;
    if (const Alias* alias = findAlias(requestedFamily))
        list = installedOf(*alias);
    else
        list << requestedFamily;
    // The check keeps the fallback from appearing twice: "PingFang SC" already maps to it and
    // ".SystemUI" already ends with it, while "Digital-7" gets it as a third entry.
    if (!list.contains(kCJKFallbackFamily)) list << kCJKFallbackFamily;
    return list;
}

QStringList systemFamilies(SystemFontDesign design)
{
    return families(QString::fromUtf8(designKey(design)));
}

void installSubstitutions()
{
    // Qt's substitution table belongs to the whole process; the flag lets repeated or concurrent
    // calls fill it only once.
    static std::once_flag once;
    std::call_once(once, [] {
        for (const Alias& alias : kAliases)
            QFont::insertSubstitutions(QString::fromUtf8(alias.requested), installedOf(alias));
    });
}

} // namespace borealith::framemodel::FontAliases
