#pragma once

// The failure of every export operation; its message is the export's error notice, and its
// cause what the library that failed said, when one did (for logs and tests, never shown).

#include <QString>

#include <exception>

namespace borealith::render {

class FrameRenderError : public std::exception {
public:
    // sourceTooLarge: the photo has more pixels than the app decodes (ImageSource::maximumSourcePixels).
    enum class Case { sourceUnavailable, sourceTooLarge, renderFailed, encodeFailed };

    explicit FrameRenderError(Case which, QString cause = {}) : m_case(which), m_cause(std::move(cause)) {}

    Case which() const { return m_case; }
    const QString& cause() const { return m_cause; }
    // The literal notice shown by the framing workspace.
    QString message() const;
    const char* what() const noexcept override;

private:
    Case m_case;
    QString m_cause;
};

} // namespace borealith::render
