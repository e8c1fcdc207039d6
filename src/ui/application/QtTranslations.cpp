/*
 * Keeps at most one Qt catalogue installed and swaps it when another language is applied.
 * m_translator is set only after a successful load and install, so a non-null pointer means a
 * catalogue is in use.
 */
#include "ui/application/QtTranslations.h"

#include "platform/tasks/MainThread.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace borealith::ui {

QtTranslations& QtTranslations::shared()
{
    static QtTranslations translations;
    return translations;
}

QtTranslations::~QtTranslations()
{
    // The static object can outlive the application, and then there is nothing left to remove the
    // translator from.
    if (m_translator && QCoreApplication::instance()) QCoreApplication::removeTranslator(m_translator.get());
}

QString QtTranslations::catalogueLocale(l10n::AppLanguage language)
{
    using L = l10n::AppLanguage;
    switch (language) {
    case L::english: return {};
    case L::simplifiedChinese: return QStringLiteral("zh_CN");
    case L::traditionalChinese: return QStringLiteral("zh_TW");
    case L::japanese:
    case L::korean:
    case L::french:
    case L::german:
    case L::spanish:
    case L::danish:
    // These languages use their raw value as the locale name, so German's "de" loads qtbase_de.
    case L::dutch: return l10n::rawValueOf(language);
    }
    return {};
}

void QtTranslations::apply(l10n::AppLanguage language)
{
    platform::assertMainThread();
    if (m_applied == language) return;
    // Recorded before loading, so a language without a catalogue is not tried again until another
    // one has been applied.
    m_applied = language;
    if (m_translator) {
        // Removed before it is freed, because the application keeps only a plain pointer to it.
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    const QString locale = catalogueLocale(language);
    if (locale.isEmpty()) return;
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_") + locale, folder)) return;
    QCoreApplication::installTranslator(translator.get());
    m_translator = std::move(translator);
}

} // namespace borealith::ui
