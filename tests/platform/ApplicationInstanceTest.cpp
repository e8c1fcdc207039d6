// One app per session: the first instance owns the application's name on the bus, a later one
// hands its request to it over the desktop's org.freedesktop.Application interface. Every test
// runs on a bus of its own.

#include "platform/launch/ApplicationInstance.h"

#include "support/PrivateSessionBus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

namespace {

using borealith::platform::ApplicationInstance;
using Claim = ApplicationInstance::Claim;
using Request = ApplicationInstance::Request;

class ApplicationInstanceTest : public ::testing::Test {
protected:
    borealith::testing::PrivateSessionBus bus;
    std::vector<Request> heard;

    void SetUp() override { ASSERT_FALSE(bus.address().isEmpty()) << "no dbus-daemon to start"; }

    // The running app, answering on a connection of its own.
    std::unique_ptr<ApplicationInstance> running(const QString& connection = QStringLiteral("running"))
    {
        auto instance = std::make_unique<ApplicationInstance>(bus.connect(connection));
        EXPECT_EQ(instance->claim({}), Claim::primary);
        instance->setOnRequest([this](const Request& request) { heard.push_back(request); });
        return instance;
    }

    // A later launch's claim. Its call is answered by this same process's event loop, so it is
    // made from a worker while the main thread keeps the running instance answering.
    Claim launch(const Request& request, const QString& connection = QStringLiteral("later"))
    {
        std::optional<Claim> claim;
        QDBusConnection later = bus.connect(connection);
        std::thread worker([&] {
            ApplicationInstance instance(later);
            claim = instance.claim(request);
        });
        const bool ended = QTest::qWaitFor([&] { return claim.has_value(); }, 20000);
        worker.join();
        EXPECT_TRUE(ended);
        return claim.value_or(Claim::failed);
    }
};

} // namespace

TEST_F(ApplicationInstanceTest, ALaterLaunchHandsItsPathsAndActivationToTheRunningOne)
{
    const auto first = running();
    const Request request{{"/photos/Trip", "/photos/Été 1.jpg"}, "token-7", "startup-42_TIME1"};
    EXPECT_EQ(launch(request), Claim::handedOver);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], request);

    // Without paths it only asks to be shown.
    EXPECT_EQ(launch({{}, "token-8", {}}, "third"), Claim::handedOver);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], (Request{{}, "token-8", {}}));
}

TEST_F(ApplicationInstanceTest, TheDesktopsOwnCallsReachTheRunningOne)
{
    const auto first = running();
    QDBusConnection desktop = bus.connect("desktop");
    const QString path = ApplicationInstance::objectPath(ApplicationInstance::applicationID);
    EXPECT_EQ(path, "/app/borealith/Borealith");
    // An address the library cannot hold is dropped; local files arrive as paths.
    QDBusMessage open = QDBusMessage::createMethodCall(ApplicationInstance::applicationID, path,
                                                       "org.freedesktop.Application", "Open");
    open << QStringList{"file:///photos/a.jpg", "https://example.com/b.jpg"} << QString()
         << QVariantMap{{"activation-token", "t"}};
    desktop.asyncCall(open);
    QDBusMessage action = QDBusMessage::createMethodCall(ApplicationInstance::applicationID, path,
                                                         "org.freedesktop.Application", "ActivateAction");
    action << QString("quit") << QVariantList{} << QVariantMap{};
    desktop.asyncCall(action);
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() == 2; }, 10000));
    EXPECT_EQ(heard[0], (Request{{"/photos/a.jpg"}, "t", {}}));
    EXPECT_EQ(heard[1], Request{}) << "an action only shows the window";
}

TEST_F(ApplicationInstanceTest, WhenTheRunningOneHasGoneTheNextLaunchRunsTheApp)
{
    running().reset();
    EXPECT_EQ(launch({{"/photos/a.jpg"}, {}, {}}), Claim::primary);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ApplicationInstanceTest, ANameHolderThatDoesNotAnswerFailsTheLaunch)
{
    // Something holds the name but serves no application object.
    QDBusConnection squatter = bus.connect("squatter");
    ASSERT_TRUE(squatter.registerService(ApplicationInstance::applicationID));
    EXPECT_EQ(launch({{"/photos/a.jpg"}, {}, {}}), Claim::failed);
}

TEST_F(ApplicationInstanceTest, WithoutABusTheAppRunsOnItsOwn)
{
    ApplicationInstance alone(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), "none"));
    EXPECT_EQ(alone.claim({{"/photos/a.jpg"}, {}, {}}), Claim::primary);
    QDBusConnection::disconnectFromBus("none");
}

TEST(ApplicationInstanceRequest, TheLaunchTakesItsActivationFromTheEnvironmentItIsGiven)
{
    QProcessEnvironment environment;
    environment.insert("XDG_ACTIVATION_TOKEN", "wayland-token");
    environment.insert("DESKTOP_STARTUP_ID", "x11-id_TIME5");
    EXPECT_EQ(ApplicationInstance::launchRequest({"/a.jpg"}, environment),
              (Request{{"/a.jpg"}, "wayland-token", "x11-id_TIME5"}));
    EXPECT_EQ(ApplicationInstance::launchRequest({}, QProcessEnvironment()), Request{});
}
