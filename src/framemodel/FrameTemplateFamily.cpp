/*
 * Joins a fixed table of family rows with the preset descriptors into one constant catalogue and
 * answers lookups from it. The first call to catalog() builds the list and checks it both ways:
 * each family needs at least one titled preset, and each preset must name a known family. The
 * lookups by preset or group and the display titles read that same list and rely on those checks.
 * The hash functions cover the same fields as the defaulted equality operators.
 */
#include "framemodel/FrameTemplateFamily.h"

#include "framemodel/FramePresetDescriptor.h"

#include <QHashFunctions>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace borealith::framemodel {

namespace {

using G = FrameTemplateGroup;

// The id ties a row to its presets: a descriptor belongs to the family when its family text equals
// the id exactly, so both sides have to be renamed together.
struct FamilyRow {
    const char* id;
    G group;
    const char* title;
    const char* subtitle;
};

// The families in catalogue order; their variants are the presets whose descriptors name them,
// in declaration order.
constexpr FamilyRow kFamilies[] = {
    {"original", G::minimal, "原图", "Original"},
    {"border", G::minimal, "边框", "Border"},
    {"gallery", G::minimal, "画廊标签", "Gallery Label"},
    {"exhibit", G::minimal, "展签", "Exhibit Caption"},
    {"cinema", G::minimal, "电影宽幅", "Cinema Matte"},
    {"info-bar", G::infoBar, "信息条", "Info Strip"},
    {"info-line", G::infoBar, "信息行", "Info Line"},
    {"shot-on", G::infoBar, "Shot On", "Shot On"},
    {"overlay", G::infoBar, "叠字", "Overlay Mark"},
    {"blur-backdrop", G::infoBar, "模糊背景", "Blur Backdrop"},
    {"film", G::film, "胶片", "Film"},
    {"film-border", G::film, "胶片边条", "Film Border"},
    {"film-record", G::film, "胶片记录", "Film Record"},
    {"darkroom", G::film, "暗房时间", "Darkroom Time"},
    {"film-edge", G::film, "胶片片边", "Film Edge"},
    {"slide-mount", G::film, "幻灯片框", "Slide Mount"},
    {"caption", G::editorial, "说明文字", "Caption"},
    {"poster", G::editorial, "杂志海报", "Editorial Poster"},
    {"note", G::editorial, "编辑笔记", "Editorial Note"},
    {"night", G::night, "夜景", "Night"},
};

QString text(std::string_view utf8)
{
    // The length is passed along because a string_view need not end in a null byte.
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::vector<FrameTemplateFamily> buildCatalog()
{
    std::vector<FrameTemplateFamily> families;
    for (const FamilyRow& row : kFamilies) {
        FrameTemplateFamily family{QString::fromUtf8(row.id), row.group, QString::fromUtf8(row.title),
                                   QString::fromUtf8(row.subtitle), {}};
        // A descriptor with an empty variantTitle adds no variant, yet the second check below
        // still requires its family to exist. Such a preset therefore has an owner in family()
        // although contains() returns false for it.
        for (const FramePresetDescriptor& descriptor : presetDescriptors())
            if (descriptor.family == row.id && !descriptor.variantTitle.empty())
                family.variants.push_back({descriptor.preset, text(descriptor.variantTitle)});
        // A family no preset names would show an empty cell: refuse it loudly instead.
        if (family.variants.empty()) throw std::logic_error(std::string("template family without presets: ") + row.id);
        families.push_back(std::move(family));
    }
    for (const FramePresetDescriptor& descriptor : presetDescriptors()) {
        const auto named = [&](const FamilyRow& row) { return descriptor.family == row.id; };
        if (std::none_of(std::begin(kFamilies), std::end(kFamilies), named))
            throw std::logic_error("a preset names an unknown template family: " + std::string(descriptor.rawValue));
    }
    return families;
}

} // namespace

const std::vector<FrameTemplateFamily>& FrameTemplateFamily::catalog()
{
    // If buildCatalog throws, the static stays uninitialised and the next call builds it again.
    static const std::vector<FrameTemplateFamily> families = buildCatalog();
    return families;
}

bool FrameTemplateFamily::contains(FramePreset preset) const
{
    for (const auto& variant : variants)
        if (variant.preset == preset) return true;
    return false;
}

// Goes by the family id in the descriptor rather than by contains(), so presets not listed as
// variants are found too. The returned reference points into the static catalogue.
const FrameTemplateFamily& FrameTemplateFamily::family(FramePreset preset)
{
    const QString id = text(presetDescriptor(preset).family);
    const auto& families = catalog();
    for (const auto& family : families)
        if (family.id == id) return family;
    // Never reached: the catalogue refuses a preset that names no family of it.
    return *std::find_if(families.begin(), families.end(),
                         [](const FrameTemplateFamily& family) { return family.id == QLatin1String("border"); });
}

std::vector<FrameTemplateFamily> FrameTemplateFamily::families(FrameTemplateGroup group)
{
    std::vector<FrameTemplateFamily> list;
    for (const auto& family : catalog())
        if (family.group == group) list.push_back(family);
    return list;
}

// A preset that its family does not list as a variant falls through the loop and gets the plain
// family title.
QString FrameTemplateFamily::displayTitle(FramePreset preset)
{
    const FrameTemplateFamily& owner = family(preset);
    if (owner.variants.size() > 1) {
        for (const auto& variant : owner.variants)
            if (variant.preset == preset) return owner.title + QStringLiteral(" · ") + variant.title;
    }
    return owner.title;
}

size_t qHash(const FrameTemplateVariant& variant, size_t seed)
{
    return qHashMulti(seed, rawValueOf(variant.preset), variant.title);
}

size_t qHash(const FrameTemplateFamily& family, size_t seed)
{
    size_t hash = qHashMulti(seed, family.id, rawValueOf(family.group), family.title, family.subtitle,
                             qsizetype(family.variants.size()));
    // The running hash seeds the next step, so the order of the variants counts, as it does for
    // equality.
    for (const auto& variant : family.variants) hash = qHashMulti(hash, rawValueOf(variant.preset), variant.title);
    return hash;
}

} // namespace borealith::framemodel
