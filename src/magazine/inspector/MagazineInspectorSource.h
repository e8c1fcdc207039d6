#pragma once

// How the magazine inspector reaches the cover it edits, which its host owns: reading the cover
// and the focus counter inside an observation subscribes the inspector to them, and every edit
// is one write of the whole cover.
//
//   auto* inspector = new MagazineInspectorView(magazineInspectorSource(session), parent);

#include "l10n/AppLanguage.h"
#include "framemodel/MagazineConfiguration.h"
#include "ui/controls/Binding.h"

#include <functional>
#include <memory>

namespace borealith::framing {
class FramingSession;
}

namespace borealith::magazine {

struct MagazineInspectorSource {
    ui::Binding<framemodel::MagazineConfiguration> configuration;
    // A counter: each change of its value asks for the content tab with the text field focused.
    std::function<int()> focusRequest;
    // The interface language the inspector's texts follow.
    std::function<l10n::AppLanguage()> language;
    // Told after the user chose a layer in the list (also the one already selected), so that
    // the host can show that layer as selected on the cover too. Optional.
    std::function<void(framemodel::MagazineTextRole)> onChooseLayer = {};
};

// The session's cover, its focus counter and the preferences' language. The source holds the
// session weakly: once it is gone, reads give a new cover and writes are dropped.
MagazineInspectorSource magazineInspectorSource(const std::shared_ptr<framing::FramingSession>& session);

} // namespace borealith::magazine
