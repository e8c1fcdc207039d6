/*
 * Sets up a colour swatch for one backdrop, taking its object name, colour and spoken name from
 * that backdrop, and passes clicks to the owner's closure.
 */
#include "ui/controls/BackdropSwatch.h"

#include "l10n/AppL10n.h"

namespace borealith::ui {

namespace {

constexpr SwatchGeometry kGeometry{13, 2.5, 1.5, 0.3};

} // namespace

BackdropSwatch::BackdropSwatch(Backdrop backdrop, QWidget* parent) : ColorSwatch(kGeometry, parent), m_backdrop(backdrop)
{
    setObjectName(QStringLiteral("canvas-backdrop-") + rawValueOf(backdrop));
    setColor(backdropColor(backdrop));
    setLanguage(l10n::AppLanguage::simplifiedChinese);
    setFixedSize(22, 26);
    unsetCursor(); // a bar button, not a link
    // The closure is looked up at click time, so it may be set or replaced after construction.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_onClick) m_onClick();
    });
}

void BackdropSwatch::setLanguage(l10n::AppLanguage language)
{
    const QString name = l10n::AppL10n::string(displayNameKey(m_backdrop), language);
    setToolTip(name);
    setAccessibleName(name);
}

} // namespace borealith::ui
