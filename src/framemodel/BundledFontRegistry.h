#pragma once

// Registers the font files shipped in the resources folder "Fonts" with Qt for this process only
// (nothing is written to the user's font folders), and remembers which Qt family, weight and slant
// each face got, so a face name can be turned into a QFont.

#include <QFont>
#include <QFuture>
#include <QString>
#include <QStringList>

#include <optional>

namespace borealith::framemodel {

// A shipped face as Qt knows it.
struct RegisteredFace {
    QString faceName; // the file's name without extension, which is the face's PostScript name
    QString family; // the family Qt files it under
    int weight = 400; // numeric weight Qt reads from the file
    bool italic = false;
};

// Registers every file of bundledFontFileNames() found under `fontsFolder` (default: the
// resources' "Fonts"). A missing or refused file is skipped; a file registered earlier is not
// registered again. Also installs the font alias table.
void registerBundledFonts(const QString& fontsFolder = {});

// The one registration of the process, run once on a worker thread; every call returns the same
// future. Code that draws text with shipped faces waits for it first.
QFuture<void> bundledFontRegistration();

// Blocks until the one registration has finished.
void waitForBundledFonts();

// The registered face of a face name ("Barlow-SemiBold", "poxel"), if its file was registered.
std::optional<RegisteredFace> registeredFace(const QString& faceName);

// Every registered face, in registration order.
QList<RegisteredFace> registeredFaces();

// A font for one registered face: its family, weight and slant, with the CJK fallback behind it.
QFont fontForFace(const RegisteredFace& face, double pointSize);

} // namespace borealith::framemodel
