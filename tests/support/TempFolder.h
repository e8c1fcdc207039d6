#pragma once

#include <QDir>
#include <QTemporaryDir>

namespace borealith::testing {

// A temporary folder removed at the end of a test; files are generated into it.
class TempFolder {
public:
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

} // namespace borealith::testing
