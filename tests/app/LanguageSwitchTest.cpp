// The language chosen in the settings takes effect at once in every window: after a live switch
// no text of the main window (library modes, stage, framing) or the settings window is left in
// the language before.

#include "shell/WindowFixture.h"

#include "appcore/AppRoute.h"
#include "contactsheet/views/ContactSheetWindow.h"
#include "framing/FramingSession.h"
#include "l10n/AppL10n.h"
#include "l10n/StringTableCache.h"
#include "settings/SettingsWindow.h"
#include "shell/ContentViewController.h"
#include "shell/ShellViewController.h"
#include "ui/DesktopSettings.h"
#include "updates/Updater.h"
#include "updates/VersionStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <set>

using namespace borealith;
using l10n::AppLanguage;

namespace {

struct ShownText {
    QString where;
    QString text;
};

QString describe(const QObject* object)
{
    QString name = object->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(object->metaObject()->className());
    return name;
}

void collect(std::vector<ShownText>& texts, const QString& where, const QString& text)
{
    if (!text.trimmed().isEmpty()) texts.push_back({where, text});
}

// What an assistive technology reads of the children a widget paints itself (photo tiles,
// template cells), which have no widget of their own.
void collectAccessibleChildren(std::vector<ShownText>& texts, QAccessibleInterface* node, const QString& where,
                               int depth)
{
    if (!node || depth > 4) return;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || (child->object() && child->object()->isWidgetType())) continue;
        const QString at = where + QStringLiteral(" > item ") + QString::number(i);
        collect(texts, at + QStringLiteral(" name"), child->text(QAccessible::Name));
        collect(texts, at + QStringLiteral(" description"), child->text(QAccessible::Description));
        collectAccessibleChildren(texts, child, at, depth + 1);
    }
}

// Every text a person or a screen reader meets in `root` and its descendants, shown or not:
// labels, button titles, placeholders, tooltips, accessible names and descriptions, window
// titles, picker entries, action titles.
std::vector<ShownText> shownTexts(QWidget* root)
{
    std::vector<ShownText> texts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    // The language picker names each language in itself, whatever the interface language.
    const auto inLanguagePicker = [](const QObject* object) {
        for (; object; object = object->parent())
            if (object->objectName() == QStringLiteral("app-language")) return true;
        return false;
    };
    for (QWidget* widget : widgets) {
        if (inLanguagePicker(widget)) continue;
        const QString where = describe(widget);
        if (widget->isWindow()) collect(texts, where + " title", widget->windowTitle());
        // A template's tooltip is its family's English name, shown in every language.
        if (!where.startsWith(QStringLiteral("template-frame-"))) collect(texts, where + " tooltip", widget->toolTip());
        collect(texts, where + " name", widget->accessibleName());
        collect(texts, where + " description", widget->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(widget)) collect(texts, where + " text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) collect(texts, where + " text", button->text());
        if (auto* field = qobject_cast<QLineEdit*>(widget))
            collect(texts, where + " placeholder", field->placeholderText());
        if (auto* group = qobject_cast<QGroupBox*>(widget)) collect(texts, where + " title", group->title());
        if (auto* picker = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < picker->count(); ++i) collect(texts, where + " entry", picker->itemText(i));
        for (const QAction* action : widget->actions()) {
            collect(texts, where + " action", action->text());
            collect(texts, where + " action tooltip", action->toolTip());
        }
        collectAccessibleChildren(texts, QAccessible::queryAccessibleInterface(widget), where, 0);
    }
    return texts;
}

bool hasIdeograph(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
    });
}

// The English translations that read as English words and differ from their key: one of them
// in the Chinese interface is a text left behind.
const std::set<QString>& englishOnlyTexts()
{
    static const std::set<QString> texts = [] {
        std::set<QString> found;
        l10n::StringTableCache tables(QStringLiteral(BOREALITH_SOURCE_DIR) + "/resources/strings");
        const auto english = tables.table(QStringLiteral("en"));
        for (auto entry = english->cbegin(); entry != english->cend(); ++entry) {
            const QString& value = entry.value();
            const bool words = std::count_if(value.begin(), value.end(), [](QChar c) { return c.isLower(); }) >= 3;
            if (entry.key() != value && words && !english->contains(value)) found.insert(value);
        }
        return found;
    }();
    return texts;
}

// The texts of `root` that belong to the other language than `language`.
QStringList leftovers(QWidget* root, AppLanguage language)
{
    QStringList found;
    for (const ShownText& shown : shownTexts(root)) {
        const bool stale = language == AppLanguage::english ? hasIdeograph(shown.text)
                                                             : englishOnlyTexts().count(shown.text) > 0;
        if (stale) found << shown.where + QStringLiteral(": \"") + shown.text + QLatin1Char('"');
    }
    found.removeDuplicates();
    return found;
}

class LanguageSwitchTest : public borealith::testing::WindowTest {
protected:
    // A camera named in no language: the fixture's usual "Camera" reads as an English word left
    // behind wherever the photo's own camera is shown.
    LanguageSwitchTest() { photoContent = "Leica M11\n"; }

    // The event loop's turn, with the widgets views dropped deleted as the running app deletes them.
    static void settleAndDelete()
    {
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
    }

    // Switches to `language` and back and forth, checking `root` after each switch.
    void expectFollowsLanguage(QWidget* root, const char* place)
    {
        for (AppLanguage language : {AppLanguage::english, AppLanguage::simplifiedChinese, AppLanguage::english}) {
            preferences->language.set(language);
            settleAndDelete();
            const QStringList stale = leftovers(root, language);
            EXPECT_TRUE(stale.isEmpty()) << place << " in " << l10n::rawValueOf(language).toStdString() << ":\n  "
                                         << stale.join(QStringLiteral("\n  ")).toStdString();
        }
        preferences->language.set(AppLanguage::simplifiedChinese);
        settle();
    }
};

} // namespace

TEST(LanguageLeftovers, TheFinderSeesBothLanguages)
{
    QWidget window;
    auto* label = new QLabel(QStringLiteral("网格"), &window);
    auto* button = new QPushButton(&window);
    button->setToolTip(QStringLiteral("Show Sidebar"));
    EXPECT_EQ(leftovers(&window, AppLanguage::english).size(), 1);
    EXPECT_EQ(leftovers(&window, AppLanguage::simplifiedChinese).size(), 1);
    label->setText(QStringLiteral("Grid"));
    button->setToolTip(QStringLiteral("显示侧栏"));
    EXPECT_EQ(leftovers(&window, AppLanguage::english).size(), 1);
    EXPECT_EQ(leftovers(&window, AppLanguage::simplifiedChinese).size(), 1);
}

TEST_F(LanguageSwitchTest, EveryPlaceOfTheMainWindowFollowsALiveSwitch)
{
    using Mode = browser::LibraryDisplayMode;
    for (Mode mode : {Mode::grid, Mode::canvas, Mode::infinity}) {
        shell->setDisplayMode(mode);
        settle();
        expectFollowsLanguage(shell.get(), qPrintable(QStringLiteral("the library in ") + browser::rawValue(mode)));
    }
    shell->setDisplayMode(Mode::grid);
    shell->model().toggleSelectionMode();
    shell->model().toggleSelection(photos[0]);
    settle();
    expectFollowsLanguage(shell.get(), "the library while selecting");
    shell->model().toggleSelectionMode();

}

TEST_F(LanguageSwitchTest, TheStageFollowsALiveSwitch)
{
    openStage();
    settle();
    expectFollowsLanguage(shell.get(), "the stage");

    // The photo's information titles its rows in the language of the moment, back and forth
    // (built while the inspector pane shows them).
    shell->model().setInspectorVisible(true);
    settle();
    auto* info = shell->findChild<QWidget*>(QStringLiteral("viewer-info-panel"));
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->isVisible());
    const auto shows = [info](const QString& text) {
        const QList<QLabel*> labels = info->findChildren<QLabel*>();
        return std::any_of(labels.begin(), labels.end(), [&](QLabel* label) { return label->text() == text; });
    };
    for (AppLanguage language : {AppLanguage::english, AppLanguage::simplifiedChinese, AppLanguage::english}) {
        preferences->language.set(language);
        settleAndDelete();
        EXPECT_TRUE(shows(l10n::AppL10n::string(QStringLiteral("相机"), language))) << l10n::rawValueOf(language).toStdString();
        EXPECT_TRUE(shows(QStringLiteral("Leica M11")));
    }
}

TEST_F(LanguageSwitchTest, FramingAndTheMagazineFollowALiveSwitch)
{
    startFraming();
    framing::FramingSession* session = shell->model().framing().get();
    ASSERT_NE(session, nullptr);
    expectFollowsLanguage(shell.get(), "framing");
    session->setShowsAdvanced(true);
    settle();
    expectFollowsLanguage(shell.get(), "framing with its advanced settings");
    session->setMode(framemodel::EditorMode::magazine);
    settle();
    expectFollowsLanguage(shell.get(), "the magazine");
}

// A switch made in the settings window while the contact sheet is open rewrites it at once,
// instead of leaving it in the language it opened in until it is reopened.
TEST_F(LanguageSwitchTest, TheContactSheetFollowsALiveSwitch)
{
    content().openContactSheet(photos);
    settle();
    contactsheet::ContactSheetWindow* sheet = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<contactsheet::ContactSheetWindow*>(top); found && found->isVisible())
            sheet = found;
    ASSERT_NE(sheet, nullptr);
    expectFollowsLanguage(sheet, "the contact sheet");
    sheet->reject();
}

TEST_F(LanguageSwitchTest, TheSettingsWindowFollowsALiveSwitch)
{
    updates::VersionStore versions;
    updates::Updater updater;
    settings::SettingsWindow window(*preferences, versions, *store, updater);
    window.showWindow();
    settle();
    for (const settings::SettingsDestination page : settings::kAllSettingsDestinations) {
        window.select(page);
        settle();
        expectFollowsLanguage(&window, qPrintable(QStringLiteral("settings page ") + settings::rawValue(page)));
    }
}
