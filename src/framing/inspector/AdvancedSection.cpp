/*
 * Builds the one-row section that shows or hides the advanced parameters. The session holds the
 * open state: a click flips it there, and the row's update function reads it back into the button
 * through apply(). The button paints its title, hint and chevron itself and keeps only what
 * apply() last gave it.
 */
#include "framing/inspector/FrameSections.h"

#include "ui/look/InspectorStyle.h"
#include "ui/look/FocusRing.h"
#include "ui/look/Fonts.h"

#include <QAbstractButton>
#include <QPainter>

namespace borealith::framing::inspector {

namespace {

// The whole row is the button: "高级", the hint of what it opens, and a chevron that points
// down while the advanced parameters are shown.
class AdvancedToggle : public QAbstractButton {
public:
    AdvancedToggle()
    {
        setObjectName(QStringLiteral("framing-advanced-toggle"));
        setCursor(Qt::PointingHandCursor);
        setCheckable(true);
        // QAbstractButton has no size hint of its own, so this is what gives the row its height.
        setMinimumHeight(26);
    }

    void apply(const QString& title, const QString& hint, bool open)
    {
        m_title = title;
        m_hint = hint;
        setAccessibleName(title);
        // A checkable button has already flipped itself when clicked() goes out. Setting the state
        // from the session here makes the chevron follow the session, not the click.
        setChecked(open);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area = rect();
        painter.setFont(ui::Fonts::system(12, QFont::Medium));
        painter.setPen(ui::InspectorStyle::textColor(this, ui::InspectorStyle::TextRole::primary));
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, m_title);

        // A box of 10 by 10 that ends 2 pixels before the right edge: in a row 200 wide it spans
        // 188 to 198.
        const QRectF chevron(area.right() - 12, area.center().y() - 5, 10, 10);
        painter.save();
        painter.translate(chevron.center());
        // The polyline points right; a quarter turn clockwise moves its tip from (2, 0) to (0, 2),
        // which is down. Without the save and restore around it, the hint and the focus ring would
        // be shifted and turned too.
        if (isChecked()) painter.rotate(90);
        painter.setPen(QPen(ui::InspectorStyle::textColor(this, ui::InspectorStyle::TextRole::secondary), 1.5,
                            Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({QPointF(-2, -4), QPointF(2, 0), QPointF(-2, 4)}));
        painter.restore();

        painter.setFont(ui::Fonts::system(11));
        painter.setPen(ui::InspectorStyle::textColor(this, ui::InspectorStyle::TextRole::tertiary));
        // Ends 20 pixels before the edge, which leaves 8 between the hint and the chevron's box.
        painter.drawText(area.adjusted(0, 0, -20, 0), Qt::AlignRight | Qt::AlignVCenter, m_hint);
        ui::FocusRing::paintIfFocused(painter, *this, area, 6);
    }

private:
    QString m_title;
    QString m_hint;
};

} // namespace

SectionSpec advancedSection(const InspectorContext& context)
{
    FramingSession* session = context.session;
    const QString title = context.tr(L10N_KEY("高级"));
    const QString hint = context.tr(L10N_KEY("留白 · 排版 · 位置"));
    SectionSpec section{QStringLiteral("advanced")};
    // Both functions run after this one has returned, so they hold the texts and the session
    // pointer by value. The cast in the second relies on the first having made the widget.
    section.rows.push_back({QStringLiteral("advanced-toggle"),
                            [session] {
                                auto* toggle = new AdvancedToggle;
                                QObject::connect(toggle, &QAbstractButton::clicked, toggle,
                                                 [session] { session->setShowsAdvanced(!session->showsAdvanced()); });
                                return toggle;
                            },
                            [title, hint, session](QWidget* w) {
                                static_cast<AdvancedToggle*>(w)->apply(title, hint, session->showsAdvanced());
                            }});
    return section;
}

} // namespace borealith::framing::inspector
