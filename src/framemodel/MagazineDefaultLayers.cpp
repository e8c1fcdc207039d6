// The default text layers of the twelve magazine cover templates, seven per template in role
// order, kept as data.
#include "framemodel/MagazineConfiguration.h"

#include <array>

namespace borealith::framemodel {

namespace {

// One default layer in literal form, turned into a MagazineTextLayer by defaultLayers. The table
// fills these members by position, so their order must match its columns; swapping two of the five
// doubles would still compile. The table length of 84 is twelve templates times seven roles and
// has to grow with the rows: too many rows fail to compile, while too few leave zeroed entries at
// the end, with null text, that would be picked up as layers of whichever template has the value
// zero.
struct LayerRow {
    // Rows are picked by comparing this value, so keeping a template's rows together helps the
    // reader but isn't required. Only their order relative to each other reaches the result.
    MagazineTemplate templ;
    // Each template lists each role once, in the order masthead, eyebrow, title, subtitle, issue,
    // detail, badge. MagazineConfiguration finds layers by role and stops at the first match, so a
    // second row with the same role would be out of reach for resetLayer and removeLayer.
    MagazineTextRole role;
    // UTF-8 text in several scripts, so the source file has to stay UTF-8 encoded. A \n is part of
    // the text and reaches the layer unchanged, as in the dailyLife title, which has two lines.
    const char* text;
    // Just the starting font: applyFontPair replaces it according to the role and the chosen pair.
    // The pastoralNotes masthead starts as barlowBlack, becomes systemMono with the noir pair, and
    // returns to barlowBlack when resetLayer copies the default back.
    TextFontFamily font;
    // All but weight are fractions of the cover, so a template fits every output ratio without its
    // own numbers. On a cover 1080 wide and 1350 high, the pastoralNotes masthead has a size of
    // 0.115 × 1080 = 124.2 and a y of 0.12 × 1350 = 162. The positions run from 0.08 to 0.86 for x
    // and from 0.03 to 0.92 for y. Keep new ones within 0.02 to 0.98, the range that
    // MagazineTextLayer::moved clamps to, or the first small drag would make the layer jump to the
    // limit.
    double size, weight, x, y, width;
    // Chosen per row, though every issue layer is trailing and every badge is centred. Neither
    // applyFontPair nor moved touches it, so it lasts until the layer is edited or reset.
    MagazineTextAlignment alignment;
    // Written as # and six hex digits, the form of the default in MagazineTextLayer. It is copied
    // as text with no check here, so a mistyped colour gets through this file unnoticed.
    const char* colorHex;
    // Degrees, in the sense used by MagazineTextLayer. The typeFrame title is the one tilted
    // default, at -4, a slight anticlockwise turn; the other rows write 0.
    double rotation;
};

using T = MagazineTemplate;
using R = MagazineTextRole;
using F = TextFontFamily;
using A = MagazineTextAlignment;

// clang-format off
const std::array<LayerRow, 84> kDefaultLayers{{
    {T::pastoralNotes, R::masthead, "PASTORAL", F::barlowBlack, 0.115, 800, 0.36, 0.12, 0.64, A::leading, "#F4C400", 0},
    {T::pastoralNotes, R::eyebrow, "A QUIET DOCUMENT OF RURAL LIFE", F::barlow, 0.021, 600, 0.33, 0.045, 0.58, A::leading, "#FFFFFF", 0},
    {T::pastoralNotes, R::title, "光落下的地方", F::notoSansCJK, 0.072, 700, 0.38, 0.69, 0.66, A::leading, "#F4C400", 0},
    {T::pastoralNotes, R::subtitle, "在旧农舍里，时间随着呼吸慢下来。", F::notoSansCJK, 0.026, 500, 0.4, 0.765, 0.7, A::leading, "#FFFFFF", 0},
    {T::pastoralNotes, R::issue, "JUNE 2026  ·  VOL. 06", F::systemMono, 0.02, 600, 0.78, 0.12, 0.3, A::trailing, "#FFFFFF", 0},
    {T::pastoralNotes, R::detail, "LIGHT & TEXTURE\n家、动物与日常的温度", F::barlow, 0.022, 500, 0.26, 0.91, 0.42, A::leading, "#FFFFFF", 0},
    {T::pastoralNotes, R::badge, "特集\n慢生活", F::notoSansCJK, 0.022, 700, 0.82, 0.86, 0.18, A::center, "#111111", 0},
    {T::dailyLife, R::masthead, "DAILY LIFE", F::barlow, 0.118, 300, 0.39, 0.12, 0.72, A::leading, "#F4C400", 0},
    {T::dailyLife, R::eyebrow, "毎日をもっと豊かにするライフスタイル", F::notoSansCJK, 0.019, 600, 0.38, 0.045, 0.7, A::leading, "#FFFFFF", 0},
    {T::dailyLife, R::title, "わが家の\nベストルーティン", F::notoSansCJK, 0.07, 800, 0.39, 0.69, 0.7, A::leading, "#F4C400", 0},
    {T::dailyLife, R::subtitle, "毎日がうまく回り出す習慣術", F::notoSansCJK, 0.033, 700, 0.39, 0.79, 0.7, A::leading, "#FFFFFF", 0},
    {T::dailyLife, R::issue, "SEP. 2026\nVOL. 09", F::barlow, 0.025, 700, 0.84, 0.19, 0.2, A::trailing, "#FFFFFF", 0},
    {T::dailyLife, R::detail, "LIFESTYLE  今日も、いい一日を。\nINTERIOR  心地よい家のつくり方", F::notoSansCJK, 0.021, 600, 0.34, 0.91, 0.6, A::leading, "#FFFFFF", 0},
    {T::dailyLife, R::badge, "総力特集\n50", F::notoSansCJK, 0.024, 800, 0.83, 0.89, 0.16, A::center, "#111111", 0},
    {T::moderne, R::masthead, "MODERNE", F::systemSerif, 0.142, 300, 0.5, 0.115, 0.9, A::center, "#FFFFFF", 0},
    {T::moderne, R::eyebrow, "A STUDY IN FORM AND SILENCE", F::barlow, 0.018, 600, 0.33, 0.03, 0.58, A::leading, "#FFFFFF", 0},
    {T::moderne, R::title, "日常风景，也可以成为经典。", F::notoSansCJK, 0.062, 600, 0.52, 0.69, 0.78, A::center, "#FFFFFF", 0},
    {T::moderne, R::subtitle, "FORM · TEXTURE · TIME / SUMMER 2026", F::barlow, 0.02, 600, 0.5, 0.77, 0.7, A::center, "#FFFFFF", 0},
    {T::moderne, R::issue, "JAPAN EDITION\nNO. 06", F::systemSerif, 0.02, 500, 0.83, 0.22, 0.22, A::trailing, "#FFFFFF", 0},
    {T::moderne, R::detail, "PHOTOGRAPHY / BOREALITH\nCANON EOS R50", F::barlow, 0.015, 600, 0.5, 0.92, 0.46, A::center, "#FFFFFF", 0},
    {T::moderne, R::badge, "M", F::systemSerif, 0.04, 500, 0.1, 0.91, 0.1, A::center, "#111111", 0},
    {T::fieldStudy, R::masthead, "FIELD STUDY", F::dinAlternate, 0.09, 800, 0.42, 0.1, 0.72, A::leading, "#111111", 0},
    {T::fieldStudy, R::eyebrow, "VISUAL RESEARCH ARCHIVE", F::systemMono, 0.016, 500, 0.28, 0.035, 0.44, A::leading, "#111111", 0},
    {T::fieldStudy, R::title, "光・素材・記憶", F::notoSansCJK, 0.055, 700, 0.34, 0.79, 0.56, A::leading, "#111111", 0},
    {T::fieldStudy, R::subtitle, "日常の構造を観察するための記録", F::notoSansCJK, 0.024, 400, 0.34, 0.85, 0.56, A::leading, "#333333", 0},
    {T::fieldStudy, R::issue, "NO. 06 / 2026", F::systemMono, 0.018, 600, 0.82, 0.09, 0.24, A::trailing, "#111111", 0},
    {T::fieldStudy, R::detail, "ARCHIVE 018\nBOREALITH FIELD NOTES", F::systemMono, 0.016, 500, 0.76, 0.91, 0.34, A::trailing, "#111111", 0},
    {T::fieldStudy, R::badge, "06", F::dinAlternate, 0.052, 800, 0.13, 0.91, 0.12, A::center, "#F3EFE5", 0},
    {T::wander, R::masthead, "WANDER", F::barlowBlack, 0.125, 800, 0.38, 0.12, 0.66, A::leading, "#F4C400", 0},
    {T::wander, R::eyebrow, "JOURNAL OF SMALL JOURNEYS", F::barlow, 0.019, 700, 0.35, 0.045, 0.6, A::leading, "#FFFFFF", 0},
    {T::wander, R::title, "遠くへ行かなくても、旅は始まる。", F::notoSansCJK, 0.06, 800, 0.39, 0.7, 0.68, A::leading, "#FFFFFF", 0},
    {T::wander, R::subtitle, "静かな町と、知らない朝の光。", F::notoSansCJK, 0.027, 500, 0.39, 0.78, 0.68, A::leading, "#FFFFFF", 0},
    {T::wander, R::issue, "KYOTO / 06", F::dinAlternate, 0.023, 800, 0.82, 0.18, 0.24, A::trailing, "#FFFFFF", 0},
    {T::wander, R::detail, "ROUTE 01  OLD TOWN\nROUTE 02  RIVER SIDE", F::systemMono, 0.018, 500, 0.28, 0.91, 0.46, A::leading, "#FFFFFF", 0},
    {T::wander, R::badge, "TRAVEL\nISSUE", F::barlow, 0.02, 800, 0.83, 0.9, 0.16, A::center, "#111111", 0},
    {T::noirEssay, R::masthead, "NOIR", F::systemSerif, 0.14, 300, 0.3, 0.11, 0.48, A::leading, "#FFFFFF", 0},
    {T::noirEssay, R::eyebrow, "PHOTOGRAPHIC ESSAYS", F::systemMono, 0.018, 500, 0.26, 0.035, 0.4, A::leading, "#FFFFFF", 0},
    {T::noirEssay, R::title, "静けさの輪郭", F::notoSansCJK, 0.068, 500, 0.7, 0.63, 0.5, A::trailing, "#FFFFFF", 0},
    {T::noirEssay, R::subtitle, "光が消えたあとに残るもの。", F::notoSansCJK, 0.025, 400, 0.7, 0.71, 0.5, A::trailing, "#FFFFFF", 0},
    {T::noirEssay, R::issue, "ESSAY 06\n2026", F::systemMono, 0.021, 600, 0.86, 0.12, 0.17, A::trailing, "#FFFFFF", 0},
    {T::noirEssay, R::detail, "IMAGE / MEMORY / PLACE", F::systemMono, 0.018, 500, 0.28, 0.92, 0.44, A::leading, "#FFFFFF", 0},
    {T::noirEssay, R::badge, "N°6", F::systemMono, 0.026, 700, 0.84, 0.9, 0.14, A::center, "#111111", 0},
    {T::sunday78, R::masthead, "SUNDAY", F::systemRounded, 0.13, 800, 0.38, 0.15, 0.68, A::leading, "#FFF0D2", 0},
    {T::sunday78, R::eyebrow, "GOOD LIFE / GOOD LIGHT", F::barlow, 0.018, 700, 0.32, 0.065, 0.52, A::leading, "#FFF0D2", 0},
    {T::sunday78, R::title, "ゆっくり過ごす、日曜日。", F::notoSansCJK, 0.063, 800, 0.42, 0.68, 0.72, A::leading, "#FFF0D2", 0},
    {T::sunday78, R::subtitle, "家族と食卓、古い音楽と午後の光。", F::notoSansCJK, 0.026, 500, 0.42, 0.76, 0.72, A::leading, "#FFF0D2", 0},
    {T::sunday78, R::issue, "78 / SUMMER", F::systemRounded, 0.024, 700, 0.82, 0.16, 0.23, A::trailing, "#FFF0D2", 0},
    {T::sunday78, R::detail, "HOME  FOOD  MUSIC\nA SMALL GUIDE TO SLOW LIVING", F::barlow, 0.019, 600, 0.34, 0.91, 0.56, A::leading, "#FFF0D2", 0},
    {T::sunday78, R::badge, "NEW\nISSUE", F::systemRounded, 0.02, 800, 0.84, 0.88, 0.15, A::center, "#FFF0D2", 0},
    {T::typeFrame, R::masthead, "TYPE", F::barlowBlack, 0.18, 900, 0.28, 0.13, 0.58, A::leading, "#FFFFFF", 0},
    {T::typeFrame, R::eyebrow, "BOREALITH / EXPERIMENT 06", F::systemMono, 0.019, 600, 0.31, 0.035, 0.52, A::leading, "#FFFFFF", 0},
    {T::typeFrame, R::title, "THE LAST\nLIGHT", F::barlowBlack, 0.145, 900, 0.47, 0.65, 0.86, A::leading, "#FF3B30", -4},
    {T::typeFrame, R::subtitle, "文字と写真のあいだ。", F::notoSansCJK, 0.03, 700, 0.64, 0.81, 0.48, A::trailing, "#FFFFFF", 0},
    {T::typeFrame, R::issue, "06—26", F::dinAlternate, 0.03, 800, 0.86, 0.12, 0.16, A::trailing, "#FFFFFF", 0},
    {T::typeFrame, R::detail, "IMAGE AS SURFACE\nTEXT AS STRUCTURE", F::systemMono, 0.018, 600, 0.3, 0.92, 0.46, A::leading, "#FFFFFF", 0},
    {T::typeFrame, R::badge, "+", F::barlowBlack, 0.06, 900, 0.86, 0.9, 0.12, A::center, "#FFFFFF", 0},
    {T::table, R::masthead, "TABLE", F::systemSerif, 0.14, 500, 0.3, 0.14, 0.5, A::leading, "#FFF7E8", 0},
    {T::table, R::eyebrow, "FOOD / OBJECTS / CONVERSATIONS", F::barlow, 0.017, 600, 0.34, 0.065, 0.58, A::leading, "#FFF7E8", 0},
    {T::table, R::title, "今日の食卓にある、小さな物語。", F::notoSansCJK, 0.059, 700, 0.4, 0.69, 0.7, A::leading, "#FFF7E8", 0},
    {T::table, R::subtitle, "器、季節の料理、そして会話。", F::notoSansCJK, 0.026, 500, 0.4, 0.77, 0.7, A::leading, "#FFF7E8", 0},
    {T::table, R::issue, "AUTUMN 06", F::systemSerif, 0.022, 600, 0.83, 0.13, 0.22, A::trailing, "#FFF7E8", 0},
    {T::table, R::detail, "RECIPE  /  CERAMICS  /  HOME", F::barlow, 0.019, 600, 0.35, 0.91, 0.58, A::leading, "#FFF7E8", 0},
    {T::table, R::badge, "12\nRECIPES", F::barlow, 0.019, 800, 0.84, 0.89, 0.15, A::center, "#FFF7E8", 0},
    {T::architecture, R::masthead, "ARCHITECTURE", F::dinAlternate, 0.096, 800, 0.4, 0.09, 0.72, A::leading, "#111111", 0},
    {T::architecture, R::eyebrow, "SPACE / MATERIAL / LIGHT", F::systemMono, 0.017, 500, 0.3, 0.035, 0.5, A::leading, "#111111", 0},
    {T::architecture, R::title, "住まいの余白", F::notoSansCJK, 0.063, 700, 0.34, 0.79, 0.56, A::leading, "#111111", 0},
    {T::architecture, R::subtitle, "光と素材がつくる、静かな居場所。", F::notoSansCJK, 0.024, 400, 0.42, 0.87, 0.56, A::leading, "#333333", 0},
    {T::architecture, R::issue, "VOL. 06", F::systemMono, 0.019, 700, 0.84, 0.09, 0.18, A::trailing, "#111111", 0},
    {T::architecture, R::detail, "HOUSE 018 / TOKYO\nPHOTOGRAPHY BOREALITH", F::systemMono, 0.016, 500, 0.73, 0.92, 0.38, A::trailing, "#111111", 0},
    {T::architecture, R::badge, "A—06", F::dinAlternate, 0.026, 800, 0.08, 0.91, 0.1, A::center, "#FFFFFF", 0},
    {T::portrait, R::masthead, "PORTRAIT", F::systemSerif, 0.135, 300, 0.5, 0.11, 0.88, A::center, "#FFFFFF", 0},
    {T::portrait, R::eyebrow, "PEOPLE / WORK / LIFE", F::barlow, 0.018, 600, 0.5, 0.035, 0.5, A::center, "#FFFFFF", 0},
    {T::portrait, R::title, "つくる人の、まなざし。", F::notoSansCJK, 0.066, 600, 0.5, 0.71, 0.78, A::center, "#FFFFFF", 0},
    {T::portrait, R::subtitle, "仕事と暮らしをつなぐインタビュー", F::notoSansCJK, 0.025, 500, 0.5, 0.79, 0.68, A::center, "#FFFFFF", 0},
    {T::portrait, R::issue, "ISSUE 06", F::systemSerif, 0.021, 600, 0.84, 0.18, 0.18, A::trailing, "#FFFFFF", 0},
    {T::portrait, R::detail, "LONG INTERVIEW\nSTUDIO VISIT / TOKYO", F::barlow, 0.018, 600, 0.27, 0.92, 0.42, A::leading, "#FFFFFF", 0},
    {T::portrait, R::badge, "P", F::systemSerif, 0.044, 500, 0.84, 0.9, 0.13, A::center, "#111111", 0},
    {T::photoJournal, R::masthead, "PHOTO JOURNAL", F::systemSlab, 0.106, 500, 0.45, 0.115, 0.8, A::leading, "#FFFFFF", 0},
    {T::photoJournal, R::eyebrow, "DOCUMENT / OBSERVE / REMEMBER", F::systemMono, 0.016, 500, 0.35, 0.035, 0.58, A::leading, "#FFFFFF", 0},
    {T::photoJournal, R::title, "何気ない日々を、記憶する。", F::notoSansCJK, 0.061, 600, 0.39, 0.7, 0.68, A::leading, "#FFFFFF", 0},
    {T::photoJournal, R::subtitle, "写真が残す、場所と時間の手触り。", F::notoSansCJK, 0.025, 400, 0.39, 0.78, 0.68, A::leading, "#FFFFFF", 0},
    {T::photoJournal, R::issue, "PJ—006\n2026", F::systemMono, 0.019, 600, 0.85, 0.13, 0.18, A::trailing, "#FFFFFF", 0},
    {T::photoJournal, R::detail, "SEQUENCE 01—12\nA PERSONAL DOCUMENT", F::systemMono, 0.017, 500, 0.29, 0.92, 0.46, A::leading, "#FFFFFF", 0},
    {T::photoJournal, R::badge, "06", F::systemMono, 0.029, 700, 0.84, 0.9, 0.13, A::center, "#111111", 0},
}};
// clang-format on

} // namespace

// Builds a new list on each call by walking the whole table, so callers may change the result
// without affecting the defaults. The constructor of MagazineConfiguration calls this once per
// template, which makes 12 × 84 = 1008 row checks for a new configuration, and from_json pays the
// same because it starts from that constructor. That is cheap at this size, but worth knowing
// before the table grows or configurations are built in a tight loop.
std::vector<MagazineTextLayer> MagazineConfiguration::defaultLayers(MagazineTemplate templ)
{
    // Stays empty for a template without rows. Callers cope with that: selectedLayer then returns
    // nothing and resetLayer leaves the configuration as it is. A newly added template therefore
    // compiles and runs without rows here, but its cover starts with no text.
    std::vector<MagazineTextLayer> layers;
    // Table order becomes list order. It shows in selectedLayer, which falls back to the front of
    // the list when the selected role isn't found; with these defaults that is the masthead.
    for (const LayerRow& row : kDefaultLayers) {
        // Skips instead of stopping at the first row of another template, so a row added at the
        // end of the table is still found.
        if (row.templ != templ) continue;
        // Filled by position again, so the arguments must follow the declaration order of
        // MagazineTextLayer, and a member inserted there must be inserted here too. The
        // pastoralNotes title, for example, becomes size 0.072, weight 700, x 0.38, y 0.69, width
        // 0.66, leading, #F4C400 and rotation 0. The closing false is isHidden: each default
        // starts visible, which is how resetLayer brings back a layer that removeLayer has hidden.
        layers.push_back(MagazineTextLayer{row.role, QString::fromUtf8(row.text), row.font, row.size, row.weight, row.x,
                                           row.y, row.width, row.alignment, QString::fromUtf8(row.colorHex),
                                           row.rotation, false});
    }
    return layers;
}

} // namespace borealith::framemodel
