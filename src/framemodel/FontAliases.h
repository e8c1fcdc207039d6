#pragma once

// The one table that turns the family names the app asks for into families that exist on this
// system: stand-ins shipped for faces that cannot be shipped ("Digital-7", "DIN Alternate"), the
// installed families that play the system designs, and Debian families for the operating-system
// faces of other platforms (PingFang, Hiragino, Apple SD Gothic).

#include <QString>
#include <QStringList>

namespace borealith::framemodel {

// The designs of the platform's system font.
enum class SystemFontDesign { standard, serif, rounded, monospaced };

namespace FontAliases {

// The family that the shipped "poxel.ttf" declares.
inline const QString kPoxelFamilyName = QStringLiteral("Pixelify Sans");
// Every text ends with this family so Chinese and Japanese characters never fall to a random face.
inline const QString kCJKFallbackFamily = QStringLiteral("Noto Sans CJK SC");

// The families to ask Qt for, best first, for a requested family name: its stand-ins when the
// table has it, else the name itself; the CJK fallback always closes the list.
QStringList families(const QString& requestedFamily);

// The installed families that play one design of the system font, best first.
QStringList systemFamilies(SystemFontDesign design);

// Records every alias as a Qt font substitution, so a plain QFont("Digital-7") finds it too.
void installSubstitutions();

} // namespace FontAliases

} // namespace borealith::framemodel
