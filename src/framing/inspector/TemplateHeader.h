#pragma once

// The top of the framing inspector: the template's title (and how many photos the settings
// apply to), the recipes button, the menu that copies and pastes frame settings, and the
// variants of the current family as a segmented picker.

#include "framing/inspector/InspectorContext.h"

#include <QWidget>

class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace borealith::ui {
class SegmentedPicker;
}

namespace borealith::framing::inspector {

class TemplateHeader : public QWidget {
public:
    explicit TemplateHeader(QWidget* parent = nullptr);

    void refresh(const InspectorContext& context);

    QLabel* title() const { return m_title; }
    QLabel* subtitle() const { return m_subtitle; }
    QPushButton* recipesButton() const { return m_recipes; }
    QToolButton* moreButton() const { return m_more; }
    ui::SegmentedPicker* variantPicker() const { return m_variants; }
    // The "more" menu: the window's copy and paste of frame settings, filled as it opens.
    QMenu* moreMenu() const { return m_menu; }

private:
    QLabel* m_title;
    QLabel* m_subtitle;
    QPushButton* m_recipes;
    QToolButton* m_more;
    QMenu* m_menu;
    ui::SegmentedPicker* m_variants;
    InspectorContext m_context;
};

} // namespace borealith::framing::inspector
