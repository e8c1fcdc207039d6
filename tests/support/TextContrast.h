#pragma once

// How readable every text of a window is: the contrast ratio (1…21, as the web's accessibility
// guidelines define it) between each shown text and the ground it is drawn on.
//
//   for (const TextContrast& text : textContrasts(window))
//       EXPECT_GE(text.ratio, 4.5) << text.describe();
//
// The ground is the most common colour under the text in a grab of the window. The text's colour
// comes from its widget's palette for Qt's own labels, fields and buttons (composited over the
// ground); for widgets that paint their own text (custom buttons, item delegates, rich text
// views) it is the grab's pixel that differs most from the ground. Widgets not shown, disabled ones, and texts scrolled
// out of sight (or all but a sliver of them) are left out. Widget tests only.

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace borealith::testing {

struct TextContrast {
    QString what;
    QColor text;
    QColor ground;
    double ratio = 21;

    std::string describe() const
    {
        return (what + QStringLiteral(": %1 on %2, %3:1").arg(text.name(), ground.name()).arg(ratio, 0, 'f', 2))
            .toStdString();
    }
};

inline double relativeLuminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

inline double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace contrast_detail {

inline QColor over(const QColor& colour, const QColor& ground)
{
    const double a = colour.alphaF();
    return QColor::fromRgbF(float(colour.redF() * a + ground.redF() * (1 - a)),
                            float(colour.greenF() * a + ground.greenF() * (1 - a)),
                            float(colour.blueF() * a + ground.blueF() * (1 - a)));
}

// The most common colour of `area` in `image`.
inline QColor groundOf(const QImage& image, const QRect& area)
{
    std::unordered_map<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[line[x] | 0xFF000000u];
    }
    QRgb best = 0xFFFFFFFFu;
    int most = -1;
    for (const auto& [rgb, count] : counts) {
        if (count > most) {
            most = count;
            best = rgb;
        }
    }
    return QColor::fromRgb(best);
}

// The most common colour of the ring `margin` pixels wide around `area`: the ground a text's
// glyphs stand on, which inside their own tight box may be outnumbered by the glyphs (a dense
// ideograph, a bar).
inline QColor groundAround(const QImage& image, const QRect& area, int margin)
{
    std::unordered_map<QRgb, int> counts;
    const QRect outer = area.adjusted(-margin, -margin, margin, margin).intersected(image.rect());
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = outer.left(); x <= outer.right(); ++x)
            if (!area.contains(x, y)) ++counts[line[x] | 0xFF000000u];
    }
    if (counts.empty()) return groundOf(image, area);
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return QColor::fromRgb(most->first);
}

// The pixel of `area` that stands out most from `ground`.
inline QColor strongestAgainst(const QImage& image, const QRect& area, const QColor& ground)
{
    QColor strongest = ground;
    double best = 1;
    const QRect inside = area.intersected(image.rect());
    // A text's pixels are few colours: each is measured once.
    std::unordered_map<QRgb, double> ratios;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb rgb = line[x] | 0xFF000000u;
            auto [known, added] = ratios.try_emplace(rgb, 0.0);
            if (!added) continue;
            known->second = contrastRatio(QColor::fromRgb(rgb), ground);
            if (known->second > best) {
                best = known->second;
                strongest = QColor::fromRgb(rgb);
            }
        }
    }
    return strongest;
}

inline bool isQt(const QWidget* widget)
{
    const std::type_info& type = typeid(*widget);
    return type == typeid(QPushButton) || type == typeid(QToolButton) || type == typeid(QCheckBox) ||
        type == typeid(QRadioButton);
}

inline QString nameOf(const QWidget* widget, const QString& text)
{
    return QString::fromLatin1(typeid(*widget).name()) + QLatin1Char(' ') + widget->objectName() +
        QStringLiteral(" \"") + text.left(40) + QLatin1Char('"');
}

} // namespace contrast_detail

// Within `area` of the window (its own coordinates) when one is given: only that much is grabbed.
inline std::vector<TextContrast> textContrasts(QWidget* window, QRect area = {})
{
    constexpr int kLeastShownHeight = 16;
    using namespace contrast_detail;
    if (area.isEmpty()) area = window->rect();
    const QImage image = window->grab(area).toImage().convertToFormat(QImage::Format_ARGB32);
    const double ratio = image.devicePixelRatio();
    const auto onImage = [&](const QWidget* widget, QRect rect) {
        const QRect inWindow = QRect(widget->mapTo(window, rect.topLeft()), rect.size()).intersected(area);
        const QPoint corner = inWindow.topLeft() - area.topLeft();
        return QRect(QPoint(int(corner.x() * ratio), int(corner.y() * ratio)),
                     QSize(int(inWindow.width() * ratio), int(inWindow.height() * ratio)));
    };
    std::vector<TextContrast> found;
    const auto measure = [&](const QWidget* widget, const QRect& rect, const QString& text,
                             std::optional<QColor> colour) {
        const QRect area = onImage(widget, rect);
        if (area.width() < 2 || area.height() < 2) return;
        // A widget that paints its own texts, partly scrolled out of sight, may show only its
        // quieter line: its strongest pixel then says nothing of its text.
        if (!colour && widget->visibleRegion().boundingRect().size() != widget->size()) return;
        // The ground inside the outline: a button's 1-pixel frame around a shaded fill would
        // otherwise be the commonest colour.
        const int inset = std::min(area.width(), area.height()) > 12 ? 2 : 0;
        const QColor ground = groundOf(image, area.adjusted(inset, inset, -inset, -inset));
        const QColor shown = colour ? over(*colour, ground) : strongestAgainst(image, area, ground);
        found.push_back({nameOf(widget, text), shown, ground, contrastRatio(shown, ground)});
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->window() != window) continue;
        // A sliver of a widget scrolled nearly out of sight shows its ground, not its text.
        const QRect visible = widget->visibleRegion().boundingRect();
        if (visible.isEmpty() || visible.height() < std::min(widget->height(), kLeastShownHeight)) continue;
        const QPalette& palette = widget->palette();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().trimmed().isEmpty()) continue;
            measure(label, visible.intersected(label->contentsRect()), label->text(),
                    palette.color(label->foregroundRole()));
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            const bool placeholder = field->text().isEmpty();
            const QString text = placeholder ? field->placeholderText() : field->text();
            if (text.isEmpty() || (placeholder && field->hasFocus())) continue;
            measure(field, visible, text, palette.color(placeholder ? QPalette::PlaceholderText : QPalette::Text));
        } else if (auto* picker = qobject_cast<QComboBox*>(widget)) {
            if (picker->currentText().isEmpty() || picker->isEditable()) continue;
            measure(picker, visible, picker->currentText(), std::nullopt);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->text().trimmed().isEmpty()) continue;
            const bool framed = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
            measure(button, visible, button->text(),
                    isQt(button) ? std::optional(palette.color(framed ? QPalette::WindowText : QPalette::ButtonText))
                                 : std::nullopt);
        } else if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
            QWidget* viewport = edit->viewport();
            const QRect shown = viewport->visibleRegion().boundingRect();
            const QPoint scrolled(edit->horizontalScrollBar()->value(), edit->verticalScrollBar()->value());
            QAbstractTextDocumentLayout* layout = edit->document()->documentLayout();
            for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
                if (block.text().trimmed().isEmpty()) continue;
                const QRect rect =
                    layout->blockBoundingRect(block).toAlignedRect().translated(-scrolled).intersected(shown);
                if (!rect.isEmpty()) measure(viewport, rect, block.text(), std::nullopt);
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            QWidget* viewport = view->viewport();
            const QRect shown = viewport->visibleRegion().boundingRect();
            std::vector<QModelIndex> parents{view->rootIndex()};
            while (!parents.empty()) {
                const QModelIndex parent = parents.back();
                parents.pop_back();
                for (int row = 0; row < view->model()->rowCount(parent); ++row) {
                    const QModelIndex index = view->model()->index(row, 0, parent);
                    const QRect rect = view->visualRect(index).intersected(shown);
                    if (rect.isEmpty()) continue;
                    parents.push_back(index);
                    const QString text = index.data(Qt::DisplayRole).toString();
                    if (!text.isEmpty()) measure(viewport, rect, text, std::nullopt);
                }
            }
        }
    }
    return found;
}

// The contrast of texts a recording of the window painted (support/PaintedTexts.h: in the
// window's coordinates), each by its own pen over the most common colour just around its glyphs
// in a grab of `area`: a second, quieter line of a custom-painted widget is measured for itself.
// Texts cut by their room (scrolled partly out of sight) and those of disabled widgets are left
// out.
template <class Painted>
std::vector<TextContrast> paintedContrasts(QWidget* window, const QRect& area, const std::vector<Painted>& texts)
{
    using namespace contrast_detail;
    const QImage image = window->grab(area).toImage().convertToFormat(QImage::Format_ARGB32);
    const double ratio = image.devicePixelRatio();
    std::vector<TextContrast> found;
    for (const Painted& text : texts) {
        if (!text.widget || !text.widget->isEnabled() || text.isClipped()) continue;
        const QRect ink = text.ink.toAlignedRect().intersected(area);
        if (ink.width() < 2 || ink.height() < 2) continue;
        const QPoint corner = ink.topLeft() - area.topLeft();
        const QRect onImage(QPoint(int(corner.x() * ratio), int(corner.y() * ratio)),
                            QSize(int(ink.width() * ratio), int(ink.height() * ratio)));
        const QColor ground = groundAround(image, onImage, int(std::ceil(2 * ratio)));
        const QColor shown = over(text.pen, ground);
        found.push_back({nameOf(text.widget, text.text), shown, ground, contrastRatio(shown, ground)});
    }
    return found;
}

} // namespace borealith::testing
