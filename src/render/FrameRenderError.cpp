/*
 * Holds the notices of export failures and picks the one to show. unreadableSource builds an error
 * with a file name and a problem; localizedMessage then fills the name into that problem's text,
 * while message and what keep to the general text of the case.
 */
#include "render/FrameRenderError.h"

#include "l10n/AppL10n.h"

namespace borealith::render {

namespace {
const char* text(FrameRenderError::Case which)
{
    switch (which) {
    case FrameRenderError::Case::sourceUnavailable: return "无法读取照片。请确认目录权限和 RAW 兼容性。";
    case FrameRenderError::Case::sourceTooLarge: return "照片太大，无法导出：超过 5 亿像素。";
    case FrameRenderError::Case::renderFailed: return "无法生成边框图像。";
    case FrameRenderError::Case::encodeFailed: return "无法编码导出副本。";
    }
    return "";
}

QString problemKey(platform::ImageSource::SourceProblem problem)
{
    using Problem = platform::ImageSource::SourceProblem;
    switch (problem) {
    case Problem::unreadable: return L10N_KEY("无法读取“%@”：文件不存在，或没有读取它的权限。");
    case Problem::unsupported: return L10N_KEY("无法读取“%@”：Borealith 不支持这种文件格式。");
    case Problem::damaged: return L10N_KEY("无法读取“%@”：文件已损坏或不完整。");
    case Problem::tooLarge: return L10N_KEY("无法读取“%@”：照片太大，超过 5 亿像素。");
    }
    return {};
}

} // namespace

FrameRenderError FrameRenderError::unreadableSource(QString fileName, platform::ImageSource::SourceProblem problem)
{
    using Problem = platform::ImageSource::SourceProblem;
    // tooLarge is the one problem with a case of its own; the others share sourceUnavailable and
    // differ in m_problem.
    FrameRenderError error(problem == Problem::tooLarge ? Case::sourceTooLarge : Case::sourceUnavailable);
    error.m_fileName = std::move(fileName);
    error.m_problem = problem;
    return error;
}

QString FrameRenderError::message() const
{
    return QString::fromUtf8(text(m_case));
}

QString FrameRenderError::localizedMessage(l10n::AppLanguage language) const
{
    // Errors built by the constructor have no problem, so the case's notice itself is the lookup
    // key.
    if (!m_problem) return l10n::AppL10n::string(message(), language);
    return l10n::AppL10n::format(problemKey(*m_problem), language, m_fileName);
}

const char* FrameRenderError::what() const noexcept
{
    // A string literal, so the pointer stays valid even after the error is gone.
    return text(m_case);
}

} // namespace borealith::render
