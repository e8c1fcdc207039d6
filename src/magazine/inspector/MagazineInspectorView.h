#pragma once

// The inspector of a magazine cover, shown by the framing inspector while the framing session is
// in magazine mode: a header with the template reset, a switcher between the content, style,
// photo and output tabs, and the chosen tab. Every control writes the bound cover at once; the
// inspector keeps no copy of it, and saving drafts and undo steps are the host's business.
//
//   auto* magazine = new MagazineInspectorView(magazineInspectorSource(session));
//   form->addWidget(magazine);
//
// Each change of the source's focus counter shows the content tab and puts the keyboard focus
// into the selected layer's text.
//
// Made `overTurns`, the inspector shows its header at once and makes its first tab on the turn
// after the header's first paint: a window switching to a cover then builds and paints the
// inspector in four shorter turns instead of two long ones. Until then tab() is null; asking for
// a tab (setSection, a focus request) makes it at once.

#include "magazine/inspector/MagazineInspectorSource.h"
#include "platform/observation/ObservationToken.h"
#include "ui/look/SymbolUse.h"

#include <QWidget>

#include <optional>
#include <vector>

class QAbstractButton;
class QLabel;
class QVBoxLayout;

namespace borealith::ui {
class SegmentedPicker;
}

namespace borealith::magazine {

class MagazineInspectorTab;

class MagazineInspectorView : public QWidget {
public:
    enum class Section { content, style, photo, output };
    enum class Filling { atOnce, overTurns };

    explicit MagazineInspectorView(MagazineInspectorSource source, Filling filling = Filling::atOnce,
                                   QWidget* parent = nullptr);
    ~MagazineInspectorView() override;

    // The fonts its header and tabs draw with (ui/warmup/FontWarmUp.h).
    static QList<QFont> fonts();
    // The symbols it and its tabs draw, for warming up.
    static QList<ui::SymbolUse> symbols();

    Section section() const { return m_section; }
    void setSection(Section section);

    // The tab shown now (a MagazineContentTab, MagazineStyleTab, MagazinePhotoTab or
    // MagazineOutputTab); null only while a tab made over turns is still to come.
    MagazineInspectorTab* tab() const { return m_tab; }
    ui::SegmentedPicker* switcher() const { return m_switcher; }
    QAbstractButton* templateResetButton() const { return m_reset; }
    QLabel* roleLine() const { return m_roleLine; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void build(l10n::AppLanguage language);
    void showTab();
    void refresh(const framemodel::MagazineConfiguration& configuration);
    void answerFocusRequest(int request);

    MagazineInspectorSource m_source;
    Filling m_filling;
    bool m_tabAwaitsPaint = false;
    Section m_section = Section::content;
    l10n::AppLanguage m_language = l10n::AppLanguage::english;
    std::optional<int> m_lastFocusRequest;

    QVBoxLayout* m_layout = nullptr;
    QWidget* m_header = nullptr;
    QLabel* m_roleLine = nullptr;
    QAbstractButton* m_reset = nullptr;
    ui::SegmentedPicker* m_switcher = nullptr;
    MagazineInspectorTab* m_tab = nullptr;
    std::vector<platform::ObservationToken> m_tokens;
};

} // namespace borealith::magazine
