#pragma once

// One entry of the template strip: a rounded preview of its item with the name below, a ring
// while it is the selected item, and, for template families, a favourite star shown on hover or
// while the family is a favourite (a click on it, its context menu or its accessibility action
// toggles the favourite). The strip sets its state and width and installs its callbacks; the
// preview pipeline puts placeholders and finished previews into it.
//
// Main thread only.

#include "framing/TemplateCategory.h"
#include "l10n/AppLanguage.h"

#include <QImage>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace borealith::framing {

class TemplateCell : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 110;
    static constexpr int kDefaultWidth = 124;

    // Its texts are written in `language`.
    TemplateCell(TemplateItem item, l10n::AppLanguage language, QWidget* parent = nullptr);

    const TemplateItem& item() const { return m_item; }
    void setOnClick(std::function<void()> onClick) { m_onClick = std::move(onClick); }
    // Makes the cell favouritable (family cells only).
    void setOnToggleFavorite(std::function<void()> onToggle) { m_onToggleFavorite = std::move(onToggle); }
    bool isFavouritable() const { return bool(m_onToggleFavorite); }

    void setSelected(bool selected);
    bool isSelected() const { return m_isSelected; }
    // The strip's keyboard is on this cell: a reader hears it take the focus, and while the
    // keyboard is in use (`drawn`) its ring shows the focus.
    void setHasKeyboard(bool has, bool drawn);
    bool hasKeyboard() const { return m_hasKeyboard; }
    bool drawsFocus() const { return m_drawsFocus; }
    void setFavorite(bool favorite);
    bool isFavorite() const { return m_isFavorite; }
    bool showsStar() const;
    QString starSymbol() const;
    void setVariantTitle(const std::optional<QString>& variantTitle);
    QString labelText() const;

    // The display name: the recipe's name as stored, else the item's title translated.
    QString displayName() const;
    QString titleWithVariant(const QString& title, const QString& variantTitle) const;
    l10n::AppLanguage language() const { return m_language; }

    // A finished preview (fades in over an empty cell or a placeholder); a null image is ignored.
    void setPreview(const QImage& image);
    // The dimmed stand-in shown while the preview renders.
    void setPlaceholder(const QImage& image);
    bool hasImage() const { return !m_image.isNull(); }
    bool showsPlaceholder() const { return m_showsPlaceholder; }
    const QImage& image() const { return m_image; }

    void setCellWidth(int width);
    int cellWidth() const { return m_width; }
    QRectF imageRect() const { return QRectF(3, 3, m_width - 6, 83); }
    QRectF ringRect() const { return imageRect().adjusted(-3, -3, 3, 3); }

    // What a click on the picture does (also the accessibility press): picks the item.
    void press();
    void toggleFavorite();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    void updateLabel();

    TemplateItem m_item;
    l10n::AppLanguage m_language;
    std::function<void()> m_onClick;
    std::function<void()> m_onToggleFavorite;
    bool m_isSelected = false;
    bool m_hasKeyboard = false;
    bool m_drawsFocus = false;
    bool m_isFavorite = false;
    bool m_isHovering = false;
    bool m_showsPlaceholder = false;
    QImage m_image;
    QImage m_previousImage; // fading out while a preview fades in
    QVariantAnimation m_fade;
    double m_fadeProgress = 1;
    int m_width = kDefaultWidth;
    QLabel* m_label;
    QString m_labelText;
};

} // namespace borealith::framing
