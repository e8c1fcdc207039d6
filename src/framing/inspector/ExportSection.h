#pragma once

// The export bar of the framing inspector: one menu for the destination (ratio and long edge
// together), the format, the long edge and single or sequence output; a line that sums up what
// an export writes; the progress with its cancel button while an export runs; the share and
// export buttons.

#include "framing/inspector/InspectorContext.h"
#include "ui/look/SymbolUse.h"

#include <QWidget>

class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace borealith::ui {
class InkButton;
}

namespace borealith::framing::inspector {

// "屏幕 4K · JPEG · 3840 px", …: the title of the export menu.
QString exportMenuTitle(const FramingSession& session, l10n::AppLanguage language);
// "3 张 · 每张照片 4 张卡片 · 不带元数据", …: the summary line.
QString outputSummary(const FramingSession& session, l10n::AppLanguage language);
QString exportButtonTitle(const FramingSession& session, l10n::AppLanguage language);

class ExportSection : public QWidget {
public:
    explicit ExportSection(QWidget* parent = nullptr);

    void refresh(const InspectorContext& context);
    // The symbols it draws, for warming up.
    static QList<ui::SymbolUse> symbols();

    QToolButton* menuButton() const { return m_menuButton; }
    QMenu* menu() const { return m_menu; }
    QLabel* summary() const { return m_summary; }
    QWidget* progressRow() const { return m_progressRow; }
    QProgressBar* progress() const { return m_progress; }
    QPushButton* shareButton() const { return m_share; }
    ui::InkButton* exportButton() const { return m_export; }

    // Fills the menu for the session's current settings (also done each time it opens).
    void rebuildMenu();

private:
    QToolButton* m_menuButton;
    QMenu* m_menu;
    QLabel* m_summary;
    QWidget* m_progressRow;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
    QPushButton* m_share;
    ui::InkButton* m_export;
    InspectorContext m_context;
};

} // namespace borealith::framing::inspector
