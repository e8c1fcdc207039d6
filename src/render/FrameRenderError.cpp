#include "render/FrameRenderError.h"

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
} // namespace

QString FrameRenderError::message() const
{
    return QString::fromUtf8(text(m_case));
}

const char* FrameRenderError::what() const noexcept
{
    return text(m_case);
}

} // namespace borealith::render
