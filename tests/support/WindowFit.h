#pragma once

// Whether a window fits the room it is given: every control inside the frame of the panel it
// stands in, and every text painted whole, without an ellipsis nobody asked for and without
// another text drawn over it.
//
//   QStringList problems = framesOutside(inspector);
//   problems += paintedTextProblems(paintedTexts(column), [](const PaintedText&) { return false; });
//
// A panel's frame is its parent's rectangle, or, for what a scroll area scrolls, the width of its
// viewport. Widget tests only.

#include "l10n/StringTableCache.h"
#include "support/PaintedTexts.h"

#include <QAbstractScrollArea>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace borealith::testing {

namespace fit_detail {

inline QString describeWidget(const QWidget* widget)
{
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->accessibleName().isEmpty())
        text += QStringLiteral(" '") + widget->accessibleName() + QLatin1Char('\'');
    for (const QWidget* at = widget; at; at = at->parentWidget())
        if (!at->objectName().isEmpty()) {
            text +=
                (at == widget ? QStringLiteral(" (") : QStringLiteral(" (in ")) + at->objectName() + QLatin1Char(')');
            break;
        }
    return text;
}

// Qt's own parts of a control (a scroll area's bar containers, a scroll bar's buttons) and the
// scroll bars; a scroll area's viewport is not one: it is the room of what it scrolls.
inline bool isQtPart(const QWidget* widget)
{
    for (const QWidget* at = widget; at; at = at->parentWidget())
        if (qobject_cast<const QScrollBar*>(at)) return true;
    return widget->objectName().startsWith(QLatin1String("qt_")) &&
        widget->objectName() != QLatin1String("qt_scrollarea_viewport");
}

inline bool isScrolledBy(const QWidget* parent)
{
    const auto* area = parent ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
    return area && area->viewport() == parent;
}

struct OwnEllipses {
    QStringList texts;
    std::vector<QRegularExpression> patterns;
};

// The texts of the string tables that carry an ellipsis of their own, as they are and as
// patterns with their arguments open ("Downloading %@…").
inline const OwnEllipses& ownEllipses()
{
    static const OwnEllipses found = [] {
        OwnEllipses own;
        std::vector<QRegularExpression>& list = own.patterns;
        l10n::StringTableCache tables(QStringLiteral(BOREALITH_SOURCE_DIR) + "/resources/strings");
        const auto english = tables.table(QStringLiteral("en"));
        QStringList texts;
        for (auto entry = english->cbegin(); entry != english->cend(); ++entry) texts << entry.key() << entry.value();
        static const QRegularExpression argument(QStringLiteral("%(@|lld|ld|d|\\d)"));
        for (const QString& text : texts) {
            if (!text.contains(QChar(0x2026))) continue;
            own.texts << text;
            QString pattern;
            qsizetype at = 0;
            for (auto match = argument.globalMatch(text); match.hasNext();) {
                const QRegularExpressionMatch found = match.next();
                pattern += QRegularExpression::escape(text.mid(at, found.capturedStart() - at)) + QStringLiteral(".+");
                at = found.capturedEnd();
            }
            pattern += QRegularExpression::escape(text.mid(at));
            list.emplace_back(QRegularExpression::anchoredPattern(pattern));
        }
        return own;
    }();
    return found;
}

} // namespace fit_detail

// Whether `text` carries an ellipsis that no text of the string tables explains: one a widget
// drew because the whole did not fit.
// drew because the whole did not fit. A text is drawn in runs of one script each ("修正 " and
// "EXIF…"), so the last run of a table's text explains itself too.
inline bool isDrawnElided(const QString& text)
{
    if (!text.contains(QChar(0x2026)) && !text.endsWith(QLatin1String("..."))) return false;
    const fit_detail::OwnEllipses& own = fit_detail::ownEllipses();
    for (const QRegularExpression& pattern : own.patterns)
        if (pattern.match(text).hasMatch()) return false;
    return std::none_of(own.texts.begin(), own.texts.end(), [&](const QString& whole) { return whole.endsWith(text); });
}

// The shown controls under `panel` whose frame leaves their parent's: wholly, or, inside a scroll
// area, across its viewport's width.
inline QStringList framesOutside(QWidget* panel)
{
    QStringList problems;
    for (QWidget* widget : panel->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->isWindow() || fit_detail::isQtPart(widget)) continue;
        QWidget* parent = widget->parentWidget();
        const QRect frame = widget->geometry();
        const QRect room = parent->rect();
        const bool across = frame.left() < room.left() || frame.right() > room.right();
        const bool along =
            !fit_detail::isScrolledBy(parent) && (frame.top() < room.top() || frame.bottom() > room.bottom());
        if (across || along)
            problems << QStringLiteral("%1 at %2,%3 %4×%5 leaves %6 of %7×%8")
                            .arg(fit_detail::describeWidget(widget))
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(fit_detail::describeWidget(parent))
                            .arg(room.width())
                            .arg(room.height());
    }
    return problems;
}

// The painted texts cut by their room, drawn with an ellipsis where `mayElide` does not allow
// one, or drawn over another text. The texts are of one rendering, in its coordinates.
inline QStringList paintedTextProblems(const std::vector<PaintedText>& texts,
                                       const std::function<bool(const PaintedText&)>& mayElide)
{
    QStringList problems;
    for (size_t i = 0; i < texts.size(); ++i) {
        const PaintedText& text = texts[i];
        if (text.isClipped()) problems << QStringLiteral("cut off: ") + QString::fromStdString(text.describe());
        if (isDrawnElided(text.text) && !mayElide(text))
            problems << QStringLiteral("drawn elided: ") + QString::fromStdString(text.describe());
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const PaintedText& other = texts[j];
            if (other.text == text.text && other.ink == text.ink) continue; // drawn again in place
            // One line drawn in runs of one script each: their ink may touch.
            if (other.widget == text.widget && std::abs(other.baseline - text.baseline) < 0.5) continue;
            // Only what shows of each: a text cut by its room is reported above.
            const QRectF both = text.ink.intersected(text.clip).intersected(other.ink.intersected(other.clip));
            if (both.width() > 1 && both.height() > 1)
                problems << QStringLiteral("drawn over each other: ") + QString::fromStdString(text.describe()) +
                        QStringLiteral(" and ") + QString::fromStdString(other.describe());
        }
    }
    return problems;
}

} // namespace borealith::testing
