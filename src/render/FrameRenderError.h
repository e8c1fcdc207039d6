#pragma once

// The failure of every export operation; its message is the export's error notice, and its
// cause what the library that failed said, when one did (for logs and tests, never shown).

#include "l10n/AppLanguage.h"
#include "platform/imageio/SourceProblem.h"

#include <QString>

#include <exception>
#include <optional>

namespace borealith::render {

class FrameRenderError : public std::exception {
public:
    // sourceTooLarge: the photo has more pixels than the app decodes (ImageSource::maximumSourcePixels).
    enum class Case { sourceUnavailable, sourceTooLarge, renderFailed, encodeFailed };

    explicit FrameRenderError(Case which, QString cause = {}) : m_case(which), m_cause(std::move(cause)) {}
    // A photo that could not be read, by its file's name and what is wrong with the file.
    static FrameRenderError unreadableSource(QString fileName, platform::ImageSource::SourceProblem problem);

    Case which() const { return m_case; }
    const QString& cause() const { return m_cause; }
    const std::optional<platform::ImageSource::SourceProblem>& sourceProblem() const { return m_problem; }
    // The literal notice shown by the framing workspace.
    QString message() const;
    // The notice in `language`: for a photo that could not be read, its name and what is wrong.
    QString localizedMessage(l10n::AppLanguage language) const;
    const char* what() const noexcept override;

private:
    Case m_case;
    QString m_cause;
    QString m_fileName;
    std::optional<platform::ImageSource::SourceProblem> m_problem;
};

} // namespace borealith::render
