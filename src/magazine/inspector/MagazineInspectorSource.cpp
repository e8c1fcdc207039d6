/*
 * Wraps a framing session in the callbacks the inspector reads and writes through, each locking
 * the weak pointer only for the length of one call.
 */
#include "magazine/inspector/MagazineInspectorSource.h"

#include "appcore/AppPreferences.h"
#include "framing/FramingSession.h"

namespace borealith::magazine {

MagazineInspectorSource magazineInspectorSource(const std::shared_ptr<framing::FramingSession>& session)
{
    std::weak_ptr<framing::FramingSession> weak = session;
    // onChooseLayer is not in this list, so it keeps its empty default; a host that wants to be
    // told sets it on the returned value.
    return {
        {[weak] {
             const auto held = weak.lock();
             return held ? held->magazine() : framemodel::MagazineConfiguration();
         },
         [weak](framemodel::MagazineConfiguration configuration) {
             if (const auto held = weak.lock()) held->setMagazine(std::move(configuration));
         }},
        [weak] {
            const auto held = weak.lock();
            return held ? held->magazineFocusRequest() : 0;
        },
        [weak] {
            const auto held = weak.lock();
            return held ? held->stores().preferences.language() : l10n::AppLanguage::simplifiedChinese;
        },
    };
}

} // namespace borealith::magazine
