#pragma once

// Sets the app's language in the standard user defaults for the life of one test, so texts the
// views look up read as the test expects whatever the machine's locale.

#include "platform/defaults/UserDefaults.h"

#include <QString>

#include <optional>

namespace borealith::framing::testing {

class ScopedLanguage {
public:
    explicit ScopedLanguage(const QString& language) : m_previous(platform::UserDefaults::standard().stringValue(kKey))
    {
        set(language);
    }
    ~ScopedLanguage()
    {
        if (m_previous)
            platform::UserDefaults::standard().setString(kKey, *m_previous);
        else
            platform::UserDefaults::standard().remove(kKey);
    }
    void set(const QString& language) { platform::UserDefaults::standard().setString(kKey, language); }

private:
    static inline const QString kKey = QStringLiteral("language");
    std::optional<QString> m_previous;
};

} // namespace borealith::framing::testing
