#include "framemodel/FrameTemplateFamily.h"

#include <QHashFunctions>

namespace borealith::framemodel {

namespace {

using P = FramePreset;
using G = FrameTemplateGroup;

FrameTemplateFamily make(const char* id, G group, const char* title, const char* subtitle,
                         std::initializer_list<std::pair<P, const char*>> variants)
{
    FrameTemplateFamily family{QString::fromUtf8(id), group, QString::fromUtf8(title), QString::fromUtf8(subtitle), {}};
    for (const auto& [preset, variantTitle] : variants)
        family.variants.push_back({preset, QString::fromUtf8(variantTitle)});
    return family;
}

const FrameTemplateFamily& borderFamily()
{
    static const FrameTemplateFamily border = make("border", G::minimal, "边框", "Border", {{P::border, "边框"}});
    return border;
}

} // namespace

const std::vector<FrameTemplateFamily>& FrameTemplateFamily::catalog()
{
    static const std::vector<FrameTemplateFamily> families{
        make("original", G::minimal, "原图", "Original", {{P::original, "原图"}}),
        borderFamily(),
        make("gallery", G::minimal, "画廊标签", "Gallery Label", {{P::galleryLabel, "画廊标签"}}),
        make("exhibit", G::minimal, "展签", "Exhibit Caption", {{P::exhibitCaption, "展签"}}),
        make("cinema", G::minimal, "电影宽幅", "Cinema Matte", {{P::cinema, "电影宽幅"}}),
        make("info-bar", G::infoBar, "信息条", "Info Strip",
             {{P::info, "经典"}, {P::dataBar, "四格"}, {P::metadataBar, "深色条"}}),
        make("info-line", G::infoBar, "信息行", "Info Line", {{P::single, "1 行"}, {P::double_, "2 行"}}),
        make("shot-on", G::infoBar, "Shot On", "Shot On", {{P::shotLine, "1 行"}, {P::shotStack, "2 行"}}),
        make("overlay", G::infoBar, "叠字", "Overlay Mark", {{P::overlayMark, "叠字"}}),
        make("blur-backdrop", G::infoBar, "模糊背景", "Blur Backdrop", {{P::blurBackdrop, "模糊背景"}}),
        make("film", G::film, "胶片", "Film", {{P::film, "标准"}, {P::filmGlow, "辉光"}}),
        make("film-border", G::film, "胶片边条", "Film Border", {{P::filmBorder, "胶片边条"}}),
        make("film-record", G::film, "胶片记录", "Film Record", {{P::filmRecord, "胶片记录"}}),
        make("darkroom", G::film, "暗房时间", "Darkroom Time", {{P::darkroomTimestamp, "暗房时间"}}),
        make("film-edge", G::film, "胶片片边", "Film Edge", {{P::filmEdge, "胶片片边"}}),
        make("slide-mount", G::film, "幻灯片框", "Slide Mount", {{P::slideMount, "幻灯片框"}}),
        make("caption", G::editorial, "说明文字", "Caption", {{P::captionLine, "1 行"}, {P::captionStack, "2 行"}}),
        make("poster", G::editorial, "杂志海报", "Editorial Poster", {{P::poster, "杂志海报"}}),
        make("note", G::editorial, "编辑笔记", "Editorial Note", {{P::editorialNote, "编辑笔记"}}),
        make("night", G::night, "夜景", "Night",
             {{P::nightSky, "深空"}, {P::lunarSilver, "月银"}, {P::nocturne, "纯黑"}}),
    };
    return families;
}

bool FrameTemplateFamily::contains(FramePreset preset) const
{
    for (const auto& variant : variants)
        if (variant.preset == preset) return true;
    return false;
}

const FrameTemplateFamily& FrameTemplateFamily::family(FramePreset preset)
{
    const FramePreset lookup = preset == P::sequence ? P::border : preset;
    for (const auto& family : catalog())
        if (family.contains(lookup)) return family;
    return borderFamily();
}

std::vector<FrameTemplateFamily> FrameTemplateFamily::families(FrameTemplateGroup group)
{
    std::vector<FrameTemplateFamily> list;
    for (const auto& family : catalog())
        if (family.group == group) list.push_back(family);
    return list;
}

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
    for (const auto& variant : family.variants) hash = qHashMulti(hash, rawValueOf(variant.preset), variant.title);
    return hash;
}

} // namespace borealith::framemodel
