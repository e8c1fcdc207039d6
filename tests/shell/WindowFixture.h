#pragma once

// A main window as a person meets it: the shell over the test stores, a folder of four photos
// shown, a stage that answers at once and framing sessions over fake services. Keys are pressed
// where the focus is.

#include "shell/FakeFramingServices.h"
#include "shell/FakeStage.h"
#include "shell/ShellFixture.h"

#include "browser/model/LibraryModel.h"
#include "framing/FramingSession.h"
#include "shell/content/ContentViewController.h"
#include "shell/palette/PaletteCommand.h"
#include "shell/ShellViewController.h"
#include "ui/look/DesktopSettings.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace borealith::testing {

class WindowTest : public ShellTest {
protected:
    std::unique_ptr<FakeFramingServices> services;
    FakeStage* stage = nullptr;
    std::unique_ptr<shell::ShellViewController> shell;
    QList<QUuid> photos;
    // The sample collections the library ships; set before SetUp runs.
    library::SampleCollectionCatalog samples;

    void SetUp() override
    {
        ShellTest::SetUp();
        framing::FramingSession::clearCopiedSettings(); // copied settings are the process's
        ui::DesktopSettings::shared().setForTesting(std::nullopt, /*animations*/ false);
        makeModel(samples);
        addFolder("Trip", 4);
        services = std::make_unique<FakeFramingServices>(*store, *preferences, *recipes);
        browser::AppStores stores = model->stores();
        model.reset(); // the shell makes the window's own model
        openWindow(stores);
        photos = shell->content()->shownPhotoIDs();
    }
    // Closes the window and opens it again over the same stores and defaults, as the next
    // launch finds them.
    void relaunch()
    {
        const browser::AppStores stores = shell->model().stores();
        shell.reset();
        openWindow(stores);
    }
    void openWindow(const browser::AppStores& stores)
    {
        shell::ShellOptions options;
        options.defaults = harness.defaults.get();
        options.chooseImportPaths = [](QWidget*) { return QStringList{}; };
        options.makeSession = [this](const QList<QUuid>& targets, const QUuid& current) {
            return services->session(targets, current);
        };
        options.stage = stage = new FakeStage;
        shell = std::make_unique<shell::ShellViewController>(stores, options);
        shell->resize(1400, 800);
        shell->show();
        shell->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(shell.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shell->content()->shownPhotoIDs().size() == 4; }, 5000));
        settle();
    }
    void TearDown() override
    {
        shell.reset();
        services.reset();
        framing::FramingSession::clearCopiedSettings();
        ui::DesktopSettings::shared().setForTesting(std::nullopt, true);
        ShellTest::TearDown();
    }

    browser::LibraryModel& library() const { return shell->model(); }
    shell::ContentViewController& content() const { return *shell->content(); }

    void openStage() { content().stage().open(photos[0], std::nullopt, std::nullopt); }
    void startFraming()
    {
        openStage();
        content().stage().toggleFraming();
        settle();
    }

    QStringList paletteIDs() const
    {
        QStringList ids;
        for (const shell::PaletteCommand& command : shell->makePaletteCommands()) ids << command.id;
        return ids;
    }
    void runPaletteCommand(const QString& id) const
    {
        for (const shell::PaletteCommand& command : shell->makePaletteCommands())
            if (command.id == id) return command.run();
        ADD_FAILURE() << "no palette command " << id.toStdString();
    }
    // Presses keys where the focus is, as a person at the keyboard does.
    static void press(QKeyCombination keys)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
        settle();
    }
};

} // namespace borealith::testing
