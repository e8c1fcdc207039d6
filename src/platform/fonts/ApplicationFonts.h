#pragma once

// Fonts the application adds to Qt's font database at run time. Text measured before a font was
// added may have been shaped with a fallback; the generation lets caches of shaped text tell
// such results from current ones.

#include <QString>

#include <cstdint>

namespace borealith::platform::fonts {

// Adds the font file at `path` (QFontDatabase::addApplicationFont) and moves the generation on
// when it was added. Any thread.
int addApplicationFont(const QString& path);

// Starts at 0 and grows with every font added. Any thread.
std::uint64_t applicationFontsGeneration();

} // namespace borealith::platform::fonts
