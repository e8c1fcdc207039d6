/*
 * Replaces equal strings with one QString, whose implicit sharing makes the assignment share
 * characters instead of copying them.
 */
#include "library/store/SharedTexts.h"

namespace borealith::library {

void SharedTexts::share(QString& text)
{
    if (text.isEmpty()) return;
    auto seen = m_seen.constFind(text);
    if (seen != m_seen.constEnd()) {
        text = *seen;
        return;
    }
    // Clearing forgets the texts only: strings already shared keep their data through their own
    // references.
    if (m_seen.size() >= kMostTexts) m_seen.clear();
    m_seen.insert(text);
}

void SharedTexts::share(photo::PhotoMetadata& metadata)
{
    share(metadata.camera);
    share(metadata.cameraCode);
    share(metadata.lens);
    if (metadata.shutter) share(*metadata.shutter);
}

SharedTexts& SharedTexts::ofThisThread()
{
    thread_local SharedTexts texts;
    return texts;
}

} // namespace borealith::library
