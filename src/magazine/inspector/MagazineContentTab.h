#pragma once

// The content tab of the magazine inspector: the seven text layers of the cover template, the
// editor of the selected layer (its text, whether it shows, delete, back to its default) and
// the reset of all texts of the template.

#include "magazine/inspector/MagazineInspectorTab.h"

#include <map>

class QAbstractButton;
class QCheckBox;
class QPlainTextEdit;

namespace borealith::magazine {

class LayerRow;

class MagazineContentTab : public MagazineInspectorTab {
public:
    MagazineContentTab(MagazineInspectorSource source, l10n::AppLanguage language, QWidget* parent = nullptr);

    void refresh(const framemodel::MagazineConfiguration& configuration) override;
    // The symbols the tab draws, for warming up.
    static QList<ui::SymbolUse> symbols();
    // Puts the keyboard focus into the selected layer's text.
    void focusText();

    QPlainTextEdit* textEditor() const { return m_text; }
    QCheckBox* visibilityToggle() const { return m_visible; }
    QAbstractButton* deleteButton() const { return m_delete; }
    QAbstractButton* resetLayerButton() const { return m_resetLayer; }
    QAbstractButton* resetAllButton() const { return m_resetAll; }
    QAbstractButton* layerRow(framemodel::MagazineTextRole role) const;
    // Whether the role's row shows the hidden-layer eye.
    bool showsHiddenMark(framemodel::MagazineTextRole role) const;

private:
    void selectRole(framemodel::MagazineTextRole role);

    std::map<framemodel::MagazineTextRole, LayerRow*> m_rows;
    ui::SectionCard* m_editSection = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QCheckBox* m_visible = nullptr;
    QAbstractButton* m_delete = nullptr;
    QAbstractButton* m_resetLayer = nullptr;
    QAbstractButton* m_resetAll = nullptr;
};

} // namespace borealith::magazine
