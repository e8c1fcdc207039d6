#pragma once

// A host for the magazine inspector in tests: the cover, the focus counter and the language as
// observable fields, with every write of the cover kept in order.

#include "magazine/inspector/MagazineInspectorSource.h"
#include "platform/observation/Observable.h"

#include <QCoreApplication>

#include <vector>

namespace borealith::testing {

struct MagazineInspectorHost {
    platform::Observable<framemodel::MagazineConfiguration> cover;
    platform::Observable<int> focusRequest{0};
    platform::Observable<l10n::AppLanguage> language{l10n::AppLanguage::simplifiedChinese};
    std::vector<framemodel::MagazineConfiguration> writes;
    std::vector<framemodel::MagazineTextRole> chosenLayers; // told through onChooseLayer

    magazine::MagazineInspectorSource source()
    {
        return {{[this] { return cover.get(); },
                 [this](framemodel::MagazineConfiguration configuration) {
                     writes.push_back(configuration);
                     cover.set(std::move(configuration));
                 }},
                [this] { return focusRequest.get(); },
                [this] { return language.get(); },
                [this](framemodel::MagazineTextRole role) { chosenLayers.push_back(role); }};
    }
};

// Lets the inspector's observations catch up with the host's changes.
inline void settle()
{
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
}

} // namespace borealith::testing
