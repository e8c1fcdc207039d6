/*
 * Holds the fixed facts about magazine templates, output shapes and font pairs, each looked up by
 * a switch or comparison on the enum value. The functions keep no state, and the three font pair
 * lookups share one row per pair.
 */
#include "framemodel/MagazineTypes.h"

#include <cmath>

namespace borealith::framemodel {

QString displayName(MagazineTemplate value)
{
    switch (value) {
    case MagazineTemplate::pastoralNotes: return QStringLiteral("Pastoral Notes");
    case MagazineTemplate::dailyLife: return QStringLiteral("Daily Life");
    case MagazineTemplate::moderne: return QStringLiteral("Moderne");
    case MagazineTemplate::fieldStudy: return QStringLiteral("Field Study");
    case MagazineTemplate::wander: return QStringLiteral("Wander");
    case MagazineTemplate::noirEssay: return QStringLiteral("Noir Essay");
    case MagazineTemplate::sunday78: return QStringLiteral("Sunday 78");
    case MagazineTemplate::typeFrame: return QStringLiteral("Type / Frame");
    case MagazineTemplate::table: return QStringLiteral("Table");
    case MagazineTemplate::architecture: return QStringLiteral("Architecture");
    case MagazineTemplate::portrait: return QStringLiteral("Portrait");
    case MagazineTemplate::photoJournal: return QStringLiteral("Photo Journal");
    }
    // Reached only by a value outside the enum. With no default case, compilers can warn when a
    // new template lacks a name.
    return {};
}

bool hasPhotoPanel(MagazineTemplate value)
{
    return value == MagazineTemplate::noirEssay || value == MagazineTemplate::photoJournal;
}

// Width divided by height. No factor exceeds 1, so the height is the long edge; A4 comes to about
// 0.707.
double widthFactor(MagazineOutputRatio ratio)
{
    switch (ratio) {
    case MagazineOutputRatio::portrait45: return 0.8;
    case MagazineOutputRatio::square: return 1.0;
    case MagazineOutputRatio::story916: return 0.5625;
    case MagazineOutputRatio::a4: return 210.0 / 297.0;
    }
    return 1.0;
}

int coverWidth(MagazineOutputRatio ratio, int longEdge)
{
    // Rounds up to whole pixels: story916 with a long edge of 1080 gives 607.5, so 608. A long
    // edge of zero or less still yields a width of 1.
    return std::max(1, int(std::ceil(double(longEdge) * widthFactor(ratio))));
}

namespace {

struct PairRow {
    const char* title;
    TextFontFamily display;
    TextFontFamily text;
};

// Keeping title and fonts in one row means a new pair needs a single case here for title,
// displayFont and textFont to agree.
PairRow pairRow(MagazineFontPair pair)
{
    using F = TextFontFamily;
    switch (pair) {
    case MagazineFontPair::editorial: return {"杂志衬线", F::systemSerif, F::barlow};
    case MagazineFontPair::quietCJK: return {"静かな日々", F::notoSansCJK, F::notoSansCJK};
    case MagazineFontPair::typeFrame: return {"Type / Frame", F::barlowBlack, F::barlow};
    case MagazineFontPair::fieldNotes: return {"Field Notes", F::dinAlternate, F::barlow};
    case MagazineFontPair::modern: return {"Modern CJK", F::notoSansCJK, F::pretendard};
    case MagazineFontPair::sunday: return {"Sunday 78", F::systemRounded, F::pretendard};
    case MagazineFontPair::noir: return {"Noir Mono", F::systemMono, F::systemMono};
    case MagazineFontPair::journal: return {"Photo Journal", F::systemSerif, F::systemSlab};
    }
    // An unknown value still gets a usable font for both parts.
    return {"", F::barlow, F::barlow};
}

} // namespace

QString title(MagazineFontPair pair)
{
    return QString::fromUtf8(pairRow(pair).title);
}
TextFontFamily displayFont(MagazineFontPair pair)
{
    return pairRow(pair).display;
}
TextFontFamily textFont(MagazineFontPair pair)
{
    return pairRow(pair).text;
}

} // namespace borealith::framemodel
