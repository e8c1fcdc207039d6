#pragma once

// A settings window over real stores: preferences in memory, the real library store with its
// index files and thumbnail cache in the test's private folders, a version store reading a
// manifest the test controls, and an updater without a framework.

#include "appcore/AppPreferences.h"
#include "library/PhotoLibraryStore.h"
#include "library/store/LibraryServicesDefaults.h"
#include "platform/defaults/UserDefaults.h"
#include "settings/SettingsSidebar.h"
#include "settings/SettingsWindow.h"
#include "ui/controls/SectionCard.h"
#include "support/AwaitTask.h"
#include "updates/Updater.h"
#include "updates/VersionStore.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

namespace borealith::testing {

class SettingsFixture : public ::testing::Test {
protected:
    std::unique_ptr<platform::UserDefaults> defaults = platform::UserDefaults::inMemory();
    std::unique_ptr<appcore::AppPreferences> preferences =
        std::make_unique<appcore::AppPreferences>(*defaults, QStringList{"zh-Hans"});
    std::optional<updates::ReleaseManifest> manifest; // none: the manifest cannot be read
    updates::VersionStore versionStore{[this](appcore::UpdateChannel) -> QCoro::Task<updates::ReleaseManifest> {
                                           if (!manifest) throw std::runtime_error("no manifest");
                                           co_return *manifest;
                                       },
                                       QStringLiteral("1.2.0")};
    library::PhotoLibraryStore library{{}, *defaults, library::defaultLibraryServices()};
    updates::Updater updater{updates::UpdaterConfiguration::bundled(), unconfiguredOptions()};
    std::unique_ptr<settings::SettingsWindow> window;
    QList<QString> revealed;

    static updates::UpdaterOptions unconfiguredOptions()
    {
        updates::UpdaterOptions options;
        options.launchArguments = QStringList{"tests"};
        options.testHarnessEnvironment = false;
        return options;
    }

    void open()
    {
        window = std::make_unique<settings::SettingsWindow>(*preferences, versionStore, library, updater);
        window->setRevealInFileManager([this](const QList<QString>& paths) {
            revealed += paths;
            return true;
        });
        window->showWindow();
        settle();
    }

    // Lets observations and queued rebuilds run.
    static void settle()
    {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <class T = QWidget>
    T* find(const QString& name) const
    {
        return window->currentPage() ? window->currentPage()->findChild<T*>(name) : nullptr;
    }

    // The row of the current page titled `title`, or none.
    QWidget* row(const QString& title) const
    {
        for (QWidget* candidate : window->currentPage()->findChildren<QWidget*>())
            if (ui::rowTitle(candidate) == title) return candidate;
        return nullptr;
    }

    bool rowShown(const QString& title) const
    {
        QWidget* found = row(title);
        return found && found->isVisibleTo(window.get());
    }

    // Picks the entry `text` of a pop-up menu as a person would.
    static void choose(QComboBox* picker, const QString& text)
    {
        ASSERT_NE(picker, nullptr);
        const int index = picker->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        picker->setCurrentIndex(index);
        Q_EMIT picker->activated(index);
        settle();
    }

    QString headerText() const { return window->findChild<QLabel*>("settings-page-title")->text(); }
};

} // namespace borealith::testing
