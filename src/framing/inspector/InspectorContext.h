#pragma once

// What every section builder of the framing inspector reads: the session, the language its
// texts are shown in, and the inspector's own actions (the sheets it presents).

#include "l10n/AppL10n.h"
#include "framing/FramingSession.h"

#include <QStringList>

#include <functional>

class QMenu;

namespace borealith::framing::inspector {

struct InspectorContext {
    FramingSession* session = nullptr;
    l10n::AppLanguage language = l10n::AppLanguage::simplifiedChinese;
    std::function<void()> showRecipes;
    std::function<void()> showOverrides;
    // Fills a menu with the window's commands of these ids.
    std::function<void(QMenu*, const QStringList& commandIDs)> fillCommandMenu;

    QString tr(const QString& key) const { return l10n::AppL10n::string(key, language); }
    framemodel::FrameConfiguration configuration() const { return session->configuration(); }
    framemodel::FramePreset preset() const { return session->configuration().preset; }
    framemodel::FrameTemplateOptions options() const { return session->configuration().currentOptions(); }
};

// The picture section shows the paper row: the traits offer a paper colour and the preset does
// not edit its background among its own style options.
bool showsPaper(framemodel::FramePreset preset);

} // namespace borealith::framing::inspector
