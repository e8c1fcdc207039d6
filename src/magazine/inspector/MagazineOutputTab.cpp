/*
 * Offers the output ratios as segments: a choice is written into a fresh copy of the cover, and
 * refresh() selects the ratio the cover holds.
 */
#include "magazine/inspector/MagazineOutputTab.h"

#include "l10n/AppL10n.h"
#include "framemodel/RawValue.h"
#include "ui/controls/SectionCard.h"
#include "ui/controls/SegmentedPicker.h"

namespace borealith::magazine {

using framemodel::MagazineOutputRatio;

namespace {

QString ratioTitle(MagazineOutputRatio ratio)
{
    switch (ratio) {
    case MagazineOutputRatio::portrait45: return QStringLiteral("4:5");
    case MagazineOutputRatio::square: return QStringLiteral("1:1");
    case MagazineOutputRatio::story916: return QStringLiteral("9:16");
    case MagazineOutputRatio::a4: return QStringLiteral("A4");
    }
    // Reached by a value that no case above names, which gets an empty title. Leaving out a
    // default lets compilers warn about an enumerator that is missing here.
    return {};
}

} // namespace

MagazineOutputTab::MagazineOutputTab(MagazineInspectorSource source, l10n::AppLanguage language, QWidget* parent)
    : MagazineInspectorTab(std::move(source), language, parent)
{
    std::vector<ui::SegmentChoice> segments;
    for (MagazineOutputRatio ratio : framemodel::allCasesOf<MagazineOutputRatio>())
        segments.push_back({int(ratio), text(ratioTitle(ratio))});
    m_ratio = new ui::SegmentedPicker(this);
    m_ratio->setAccessibleName(text(L10N_KEY("输出比例")));
    m_ratio->setSegments(segments);
    m_ratio->onSelect = [this](int ratio) {
        framemodel::MagazineConfiguration configuration = current();
        configuration.outputRatio = MagazineOutputRatio(ratio);
        write(std::move(configuration));
    };
    addSection(L10N_KEY("封面比例"))->addWidget(m_ratio);
}

void MagazineOutputTab::refresh(const framemodel::MagazineConfiguration& configuration)
{
    m_ratio->setSelection(int(configuration.outputRatio));
}

} // namespace borealith::magazine
