/*
 * Registers fonts with Qt and counts the successes, so caches can notice a change.
 */
#include "platform/fonts/ApplicationFonts.h"

#include <QFontDatabase>

#include <atomic>

namespace borealith::platform::fonts {

namespace {
std::atomic<std::uint64_t> generation{0};
}

int addApplicationFont(const QString& path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    // Counted after the font is added, so whoever reads the new number can already use it.
    if (id >= 0) generation.fetch_add(1, std::memory_order_release);
    return id;
}

std::uint64_t applicationFontsGeneration()
{
    return generation.load(std::memory_order_acquire);
}

} // namespace borealith::platform::fonts
