#pragma once

// The failure of every export operation; its message is the export's error notice.

#include <QString>

#include <exception>

namespace borealith::render {

class FrameRenderError : public std::exception {
public:
    enum class Case { sourceUnavailable, renderFailed, encodeFailed };

    explicit FrameRenderError(Case which) : m_case(which) {}

    Case which() const { return m_case; }
    // The literal notice shown by the framing workspace.
    QString message() const;
    const char* what() const noexcept override;

private:
    Case m_case;
};

} // namespace borealith::render
