#pragma once

// The save panel of a single exported file: a modal save dialog offering the file's own format
// only, proposing its name, allowing new folders, refusing a file the export may not replace and
// asking before replacing an earlier export.

#include "framing/ExportPanels.h"

#include <QPointer>
#include <QWidget>

namespace borealith::framing {

class ExportSaveDialog : public ExportSavePanel {
public:
    explicit ExportSaveDialog(QWidget* parent = nullptr) : m_parent(parent) {}
    std::optional<QString> chooseSaveFile(const QString& filename, const QString& contentType,
                                          const render::ExportTargetRules& rules) override;

private:
    QPointer<QWidget> m_parent;
};

// Reveals exported files in the file manager (the desktop's FileManager1 service, else the
// folder opened by the default application).
class FileManagerRevealer : public FileRevealer {
public:
    QString reveal(const QString& path) override;
};

} // namespace borealith::framing
