#pragma once

// The floating capsule near the bottom of the content area while the library imports or
// rescans a folder: a progress bar and "正在更新本地索引 · 12/345", or "正在检查目录变更…"
// with an empty bar while the total is not known yet.
//
//   progress->setProgress(store.indexingProgress());

#include "library/PhotoLibraryStore.h"

#include <QWidget>

#include <optional>

class QLabel;
class QProgressBar;

namespace borealith::shell {

class IndexProgressView : public QWidget {
    Q_OBJECT
public:
    explicit IndexProgressView(QWidget* parent = nullptr);

    void setProgress(std::optional<library::PhotoIndexProgress> progress);
    // Writes the text in `language` (Simplified Chinese until set).
    void setLanguage(l10n::AppLanguage language);

    // The capsule's text and its bar (0…1) for a progress value.
    static QString text(std::optional<library::PhotoIndexProgress> progress, l10n::AppLanguage language);
    static double fraction(std::optional<library::PhotoIndexProgress> progress);

    QProgressBar* bar() const { return m_bar; }
    QLabel* label() const { return m_label; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<library::PhotoIndexProgress> m_progress;
    l10n::AppLanguage m_language = l10n::AppLanguage::simplifiedChinese;
    QProgressBar* m_bar;
    QLabel* m_label;
};

} // namespace borealith::shell
