#include "platform/launch/LaunchArguments.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <mutex>

namespace borealith::platform {

namespace {
std::mutex gOverrideMutex;
std::optional<QStringList> gOverride;
} // namespace

LaunchArguments::LaunchArguments(QStringList arguments) : m_arguments(std::move(arguments))
{}

LaunchArguments LaunchArguments::current()
{
    {
        std::lock_guard lock(gOverrideMutex);
        if (gOverride) return LaunchArguments(*gOverride);
    }
    return LaunchArguments(QCoreApplication::arguments());
}

void LaunchArguments::setCurrentForTesting(std::optional<QStringList> arguments)
{
    std::lock_guard lock(gOverrideMutex);
    gOverride = std::move(arguments);
}

bool LaunchArguments::contains(const QString& flag) const
{
    return m_arguments.contains(flag);
}

std::optional<QString> LaunchArguments::valueAfter(const QString& flag) const
{
    const qsizetype index = m_arguments.indexOf(flag);
    if (index < 0 || index + 1 >= m_arguments.size()) return std::nullopt;
    return m_arguments.at(index + 1);
}

std::optional<qint64> LaunchArguments::integerAfter(const QString& flag) const
{
    const auto value = valueAfter(flag);
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    if (!value || !decimal.match(*value).hasMatch()) return std::nullopt;
    bool ok = false;
    const qint64 number = value->toLongLong(&ok);
    if (!ok) return std::nullopt; // out of range
    return number;
}

bool LaunchArguments::isUITest() const
{
    const QString prefix = QString::fromLatin1(launch::uiTestPrefix);
    for (const QString& argument : m_arguments) {
        if (argument.startsWith(prefix)) return true;
    }
    return false;
}

} // namespace borealith::platform
