/*
 * Supplies the inspectors' fonts and colours and styles their labels and text fields. The colour
 * functions return a plain colour for the widget's present appearance, which the caller must take
 * again after a switch; setTextRole() and applyFieldChrome() attach a follower that does so
 * itself. A field's padding and invalid state are kept as properties on the field, where the
 * follower's callback reads them.
 */
#include "ui/look/InspectorStyle.h"

#include "ui/look/Colors.h"
#include "ui/look/FollowAppearance.h"
#include "ui/look/Fonts.h"
#include "ui/look/LabelText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QWidget>

namespace borealith::ui::InspectorStyle {

QFont rowFont()
{
    return Fonts::system(12);
}

QFont footerFont()
{
    return Fonts::system(10.5);
}

QFont titleFont()
{
    return Fonts::system(13, QFont::DemiBold);
}

QFont monospacedFont(double size)
{
    return Fonts::monospaced(size);
}

DynamicColor textToken(TextRole role)
{
    switch (role) {
    case TextRole::primary: return Colors::label;
    case TextRole::secondary: return Colors::secondaryLabel;
    case TextRole::tertiary: return Colors::tertiaryLabel;
    }
    // Reached only by a value outside the enumeration.
    return Colors::label;
}

QColor textColor(const QWidget* widget, TextRole role)
{
    return textToken(role).resolvedFor(widget);
}

void setTextRole(QWidget* widget, TextRole role)
{
    tintText(widget, textToken(role));
}

QColor primaryFill(const QWidget* widget, double opacity)
{
    QColor color = Colors::ink.resolvedFor(widget);
    // Replaces the token's own alpha, whereas separatorColor() scales it.
    color.setAlphaF(float(opacity));
    return color;
}

QColor separatorColor(const QWidget* widget)
{
    QColor color = Colors::separator.resolvedFor(widget);
    // A token alpha of 0.5 ends up as 0.3.
    color.setAlphaF(color.alphaF() * 0.6f);
    return color;
}

QColor inkColor(const QWidget* widget)
{
    return Colors::ink.resolvedFor(widget);
}

QColor inkTextColor(const QWidget* widget)
{
    return Colors::onInk.resolvedFor(widget);
}

void styleRowLabel(QLabel* label)
{
    label->setMinimumWidth(kLabelMinWidth);
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    setTextRole(label, TextRole::secondary);
}

QHBoxLayout* rowLayout(QWidget* row, QLabel* label)
{
    // Passing `row` installs the layout on it, so the row must not have a layout yet.
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    styleRowLabel(label);
    layout->addWidget(label);
    return layout;
}

void setRowTitle(QLabel* label, const QString& title)
{
    label->setText(literalLabelText(title));
    // A layout takes an explicit minimum width over the size hint, so the 64 from styleRowLabel()
    // alone would let a long title be squeezed. A title 90 wide gets 90, one 40 wide stays at 64.
    // The width is measured in the label's current font, so set the font first.
    label->setMinimumWidth(std::max(kLabelMinWidth, label->sizeHint().width()));
}

namespace {
const char* const kPadding = "borealithFieldPadding";
const char* const kInvalid = "borealithFieldInvalid";
} // namespace

void applyFieldChrome(QWidget* field, int horizontalPadding)
{
    const auto rgba = [](const QColor& c) {
        return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
    };
    // The sheet's selector names the class, so the border and padding do not spread to child
    // widgets such as a text edit's scroll bars.
    QString type = QStringLiteral("QLineEdit");
    if (auto* line = qobject_cast<QLineEdit*>(field)) line->setFrame(false);
    if (auto* text = qobject_cast<QPlainTextEdit*>(field)) {
        text->setFrameShape(QFrame::NoFrame);
        type = QStringLiteral("QPlainTextEdit");
    }
    field->setMinimumHeight(22);
    // The padding lives on the field, so that a second call changes it instead of adding a
    // second follower.
    const bool following = field->property(kPadding).isValid();
    // Must be set before `apply` runs, which reads the padding back from here.
    field->setProperty(kPadding, horizontalPadding);
    auto apply = [field, type, rgba] {
        // Chosen anew on each run, so an invalid field keeps its destructive outline after a
        // switch between light and dark.
        const QColor outline =
            field->property(kInvalid).toBool() ? Colors::destructiveLabel.resolvedFor(field) : primaryFill(field, 0.10);
        setStyleSheetIfChanged(field,
                               QStringLiteral("%1 { background: %2; border: 1px solid %3; border-radius: 5px;"
                                              " padding: 2px %4px; }")
                                   .arg(type, rgba(primaryFill(field, 0.06)), rgba(outline))
                                   .arg(field->property(kPadding).toInt()));
    };
    if (following)
        apply();
    else
        followAppearance(field, apply);
}

void setFieldInvalid(QWidget* field, bool invalid)
{
    // An unset property reads as false, so clearing a field that was never invalid returns here
    // and adds no chrome.
    if (field->property(kInvalid).toBool() == invalid) return;
    field->setProperty(kInvalid, invalid);
    // Passes the stored padding back so that it survives; a field without chrome gets it now, with
    // a padding of 5.
    applyFieldChrome(field, field->property(kPadding).isValid() ? field->property(kPadding).toInt() : 5);
}

} // namespace borealith::ui::InspectorStyle
