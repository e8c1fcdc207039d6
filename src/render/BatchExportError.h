#pragma once

// Why a batch export into a chosen folder did not finish.

#include <QString>

#include <exception>

namespace borealith::render {

class BatchExportError : public std::exception {
public:
    enum class Case { cancelled, writeFailed };

    explicit BatchExportError(Case which) : m_case(which) {}

    Case which() const { return m_case; }
    QString message() const;
    const char* what() const noexcept override;

private:
    Case m_case;
};

} // namespace borealith::render
