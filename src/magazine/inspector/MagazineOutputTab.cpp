#include "magazine/inspector/MagazineOutputTab.h"

#include "l10n/AppL10n.h"
#include "framemodel/RawValue.h"
#include "ui/SectionCard.h"
#include "magazine/inspector/SegmentedPicker.h"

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
    return {};
}

} // namespace

MagazineOutputTab::MagazineOutputTab(MagazineInspectorSource source, l10n::AppLanguage language, QWidget* parent)
    : MagazineInspectorTab(std::move(source), language, parent)
{
    std::vector<std::pair<QString, QString>> segments;
    for (MagazineOutputRatio ratio : framemodel::allCasesOf<MagazineOutputRatio>())
        segments.emplace_back(framemodel::rawValueOf(ratio), text(ratioTitle(ratio)));
    m_ratio = new SegmentedPicker(text(L10N_KEY("输出比例")), segments, this);
    m_ratio->onSelect = [this](const QString& id) {
        framemodel::MagazineConfiguration configuration = current();
        configuration.outputRatio =
            framemodel::fromRawValue<MagazineOutputRatio>(id).value_or(configuration.outputRatio);
        write(std::move(configuration));
    };
    addSection(L10N_KEY("封面比例"))->addWidget(m_ratio);
}

void MagazineOutputTab::refresh(const framemodel::MagazineConfiguration& configuration)
{
    m_ratio->setSelection(framemodel::rawValueOf(configuration.outputRatio));
}

} // namespace borealith::magazine
