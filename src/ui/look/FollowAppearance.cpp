/*
 * Keeps colours taken from tokens current by running a callback again on certain widget events.
 * followAppearance() applies once and attaches a follower object to the widget; tintText() builds
 * on it with a callback that reads its colours from a property of the widget.
 */
#include "ui/look/FollowAppearance.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace borealith::ui {

namespace {

// A child of the widget it watches, so it and its callback are deleted along with the widget.
class AppearanceFollower final : public QObject {
public:
    AppearanceFollower(QWidget* widget, std::function<void()> apply) : QObject(widget), m_apply(std::move(apply))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const auto type = event->type();
        // Setting a palette inside the callback sends another PaletteChange straight back here;
        // the flag stops that recursion.
        if ((type == QEvent::PaletteChange || type == QEvent::ParentChange || type == QEvent::Show) && !m_applying) {
            m_applying = true;
            m_apply();
            m_applying = false;
        }
        return false;
    }

private:
    std::function<void()> m_apply;
    bool m_applying = false;
};

} // namespace

void followAppearance(QWidget* widget, std::function<void()> apply)
{
    // Runs before the filter is installed, and before `apply` is moved from.
    apply();
    new AppearanceFollower(widget, std::move(apply));
}

void tintText(QWidget* widget, DynamicColor colour)
{
    // The tint lives on the widget, so that tinting it again replaces the colour instead of
    // adding a second follower that would fight the first.
    static const char* const kTint = "borealithTextTint";
    const bool following = widget->property(kTint).isValid();
    // `following` is read before this line, since from here on the property is valid.
    widget->setProperty(kTint, QVariantList{colour.light, colour.dark});
    auto apply = [widget] {
        const QVariantList tint = widget->property(kTint).toList();
        const QColor wanted =
            DynamicColor{tint.value(0).value<QColor>(), tint.value(1).value<QColor>()}.resolvedFor(widget);
        QPalette palette = widget->palette();
        // Both roles must match before the palette is left alone.
        if (palette.color(QPalette::WindowText) == wanted && palette.color(QPalette::Text) == wanted) return;
        palette.setColor(QPalette::WindowText, wanted);
        palette.setColor(QPalette::Text, wanted);
        widget->setPalette(palette);
    };
    if (following)
        apply();
    else
        followAppearance(widget, apply);
}

void setStyleSheetIfChanged(QWidget* widget, const QString& sheet)
{
    if (widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
}

} // namespace borealith::ui
