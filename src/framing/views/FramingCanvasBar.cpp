#include "framing/views/FramingCanvasBar.h"

#include "framing/views/FramingViewParts.h"

#include "l10n/AppL10n.h"
#include "l10n/AppLanguage.h"
#include "platform/defaults/UserDefaults.h"
#include "ui/look/Appearance.h"
#include "ui/controls/BackdropSwatch.h"
#include "ui/controls/BarTextButton.h"
#include "ui/look/CanvasBackdrop.h"
#include "ui/look/Colors.h"
#include "ui/controls/PillView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>

namespace borealith::framing {

FramingCanvasBar::FramingCanvasBar(platform::UserDefaults* defaults, QWidget* parent)
    : QWidget(parent),
      m_defaults(defaults ? *defaults : platform::UserDefaults::standard())
{
    setObjectName(QStringLiteral("framing-canvas-bar"));
    m_fitButton = new ui::BarTextButton(QString(), std::nullopt, QStringLiteral("canvas-fit"), this);
    m_zoomButton =
        new ui::BarTextButton(QStringLiteral("200%"), QStringLiteral("Z"), QStringLiteral("canvas-zoom"), this);
    m_compareButton =
        new ui::BarTextButton(QString(), QStringLiteral("\\"), QStringLiteral("canvas-compare"), this);

    auto* swatchRow = new QWidget(this);
    auto* swatchLayout = new QHBoxLayout(swatchRow);
    swatchLayout->setContentsMargins(4, 0, 4, 0);
    swatchLayout->setSpacing(0);
    for (ui::Backdrop backdrop : ui::allBackdrops) {
        auto* swatch = new ui::BackdropSwatch(backdrop, swatchRow);
        QPointer<ui::BackdropSwatch> weakSwatch(swatch);
        QPointer<FramingCanvasBar> weakBar(this);
        swatch->setOnClick([weakBar, weakSwatch] {
            if (weakBar && weakSwatch) weakBar->chooseBackdrop(weakSwatch);
        });
        swatchLayout->addWidget(swatch);
        m_swatches.push_back(swatch);
    }

    auto* pill =
        new ui::PillView({m_fitButton, m_zoomButton, m_compareButton, new SeparatorLine(this), swatchRow}, 2, 3, this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pill);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    setZoom(1);
    updateChosenSwatch();
    setLanguage(l10n::AppLanguage::simplifiedChinese);
}

void FramingCanvasBar::setLanguage(l10n::AppLanguage language)
{
    m_fitButton->setTitle(l10n::AppL10n::string(QStringLiteral("适合"), language));
    m_compareButton->setTitle(l10n::AppL10n::string(QStringLiteral("对比原图"), language));
    for (ui::BackdropSwatch* swatch : m_swatches) swatch->setLanguage(language);
    updateGeometry();
}

void FramingCanvasBar::setZoom(double zoom)
{
    m_fitButton->setActive(zoom <= 1.01);
    m_zoomButton->setActive(zoom > 1.01);
}

void FramingCanvasBar::updateChosenSwatch()
{
    const ui::Backdrop effective = ui::effectiveBackdrop(ui::appearanceOf(this), m_defaults);
    for (ui::BackdropSwatch* swatch : m_swatches) swatch->setChosen(swatch->backdrop() == effective);
}

void FramingCanvasBar::chooseBackdrop(ui::BackdropSwatch* swatch)
{
    const bool isStored = ui::storedBackdrop(m_defaults) == swatch->backdrop();
    ui::storeBackdrop(isStored ? std::nullopt : std::optional(swatch->backdrop()), m_defaults);
    updateChosenSwatch();
    if (m_onBackdropChange) m_onBackdropChange();
}

void FramingCanvasBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) updateChosenSwatch();
}

} // namespace borealith::framing
