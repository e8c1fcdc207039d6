#pragma once

// The base of the inspector's tabs: each shows the cover handed to refresh() and writes its
// edits through the source at once, one write per edit, keeping no copy of the cover.

#include "magazine/inspector/MagazineInspectorSource.h"
#include "ui/look/SymbolUse.h"

#include <QString>
#include <QWidget>

class QAbstractButton;
class QVBoxLayout;

namespace borealith::ui {
class SectionCard;
class StepSlider;
}

namespace borealith::magazine {

class MagazineInspectorTab : public QWidget {
public:
    MagazineInspectorTab(MagazineInspectorSource source, l10n::AppLanguage language, QWidget* parent = nullptr);

    // Shows `configuration`; reports nothing back.
    virtual void refresh(const framemodel::MagazineConfiguration& configuration) = 0;

protected:
    framemodel::MagazineConfiguration current() const { return m_source.configuration(); }
    const MagazineInspectorSource& source() const { return m_source; }
    void write(framemodel::MagazineConfiguration configuration) const;
    // Changes the selected layer of the current template and writes the cover.
    void editSelectedLayer(const std::function<void(framemodel::MagazineTextLayer&)>& change) const;

    // The text of `key` in the inspector's language.
    QString text(const QString& key) const;
    l10n::AppLanguage language() const { return m_language; }
    ui::SectionCard* addSection(const QString& headerKey);
    ui::SectionCard* addSectionTitled(const QString& header);

private:
    MagazineInspectorSource m_source;
    l10n::AppLanguage m_language;
    QVBoxLayout* m_sections = nullptr;
};

// A push button with a symbol before its title; the title is its accessible name.
QAbstractButton* symbolButton(const QString& symbol, const QString& title, QWidget* parent = nullptr);
// The symbol of such a button, as it is drawn.
ui::SymbolUse symbolButtonUse(const QString& symbol);
// A slider of `step`s from `minimum` to `maximum`, named `name`, wide enough to aim with.
ui::StepSlider* stepSlider(double minimum, double maximum, double step, const QString& name, QWidget* parent);
// A small label showing a symbol in the secondary colour beside a text.
QWidget* symbolLabel(const QString& symbol, const QString& text, QWidget* parent = nullptr);
// The symbol of such a label, as it is drawn.
ui::SymbolUse symbolLabelUse(const QString& symbol);

} // namespace borealith::magazine
