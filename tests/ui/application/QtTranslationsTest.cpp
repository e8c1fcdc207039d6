// Qt's own dialogs take the interface language from Qt's translations, also while open.

#include "ui/application/QtTranslations.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using borealith::l10n::AppLanguage;
using borealith::ui::QtTranslations;

// Gathers label and button texts at any depth of the dialog. Empty ones, such as those of
// icon-only buttons, are dropped to keep the failure messages readable.
QStringList dialogTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
    texts.removeAll(QString());
    return texts;
}

// True as soon as one character lies in the main block of Chinese ideographs: "确定" counts, "OK"
// does not. Japanese kanji lie there too, so this tells Chinese from English only.
bool anyChinese(const QStringList& texts)
{
    for (const QString& text : texts)
        for (QChar c : text)
            if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) return true;
    return false;
}

TEST(QtTranslations, CataloguesAreNamedAfterQtsLocales)
{
    const std::pair<AppLanguage, const char*> cases[] = {
        {AppLanguage::english, ""},
        {AppLanguage::simplifiedChinese, "zh_CN"},
        {AppLanguage::traditionalChinese, "zh_TW"},
        {AppLanguage::japanese, "ja"},
        {AppLanguage::german, "de"},
    };
    for (const auto& [language, locale] : cases)
        EXPECT_EQ(QtTranslations::catalogueLocale(language), QString::fromLatin1(locale)) << locale;
}

TEST(QtTranslations, AnOpenColourDialogFollowsASwitch)
{
    // The shared object outlives the test, so English is set at the start and again at the end,
    // whatever ran before or runs after.
    QtTranslations& translations = QtTranslations::shared();
    translations.apply(AppLanguage::english);
    QColorDialog dialog;
    // A native dialog would have no Qt labels or buttons for dialogTexts() to find.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.show();
    EXPECT_FALSE(anyChinese(dialogTexts(dialog)));

    translations.apply(AppLanguage::simplifiedChinese);
    // Open widgets change their texts on a language change event, which has to be delivered before
    // they are read again.
    QCoreApplication::processEvents();
    ASSERT_TRUE(translations.isInstalled()) << "qt6-translations-l10n is not installed";
    EXPECT_TRUE(anyChinese(dialogTexts(dialog))) << dialogTexts(dialog).join(" | ").toStdString();

    translations.apply(AppLanguage::english);
    QCoreApplication::processEvents();
    EXPECT_FALSE(translations.isInstalled());
    EXPECT_FALSE(anyChinese(dialogTexts(dialog))) << dialogTexts(dialog).join(" | ").toStdString();
}

} // namespace
