#pragma once

// The folder dialog of a batch export.

#include "render/BatchExportDirectoryChooser.h"

#include <QPointer>
#include <QWidget>

namespace borealith::framing {

class BatchExportFolderDialog : public render::BatchExportDirectoryChooser {
public:
    explicit BatchExportFolderDialog(QWidget* parent = nullptr) : m_parent(parent) {}
    std::optional<QString> chooseDirectory(const QString& title, const QString& confirmLabel) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace borealith::framing
