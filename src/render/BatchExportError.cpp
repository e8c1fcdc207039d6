/*
 * Maps each case to a fixed UTF-8 literal; what() returns that pointer, valid for the whole
 * process, and message() decodes it.
 */
#include "render/BatchExportError.h"

namespace borealith::render {

namespace {
const char* text(BatchExportError::Case which)
{
    return which == BatchExportError::Case::cancelled ? "已取消批量导出。" : "无法将全部带边框副本写入所选目录。";
}
} // namespace

QString BatchExportError::message() const
{
    return QString::fromUtf8(text(m_case));
}

const char* BatchExportError::what() const noexcept
{
    return text(m_case);
}

} // namespace borealith::render
