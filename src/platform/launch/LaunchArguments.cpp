/*
 * Holds a list of launch arguments and answers questions about it by scanning it. current() builds
 * that list from a replacement if one is set, else from QCoreApplication; the replacement is the
 * shared state here, guarded by its mutex. integerAfter() builds on valueAfter(), and
 * isScriptedRun() on isUITest() and contains(). paths() instead walks the list by position, asking
 * takesValue() which flags also use up the argument behind them.
 */
#include "platform/launch/LaunchArguments.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QUrl>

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
        // The list is copied while the lock is held, so a replacement on another thread cannot
        // change it midway.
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
    // The value is taken as it stands, even when it looks like a flag itself.
    if (index < 0 || index + 1 >= m_arguments.size()) return std::nullopt;
    return m_arguments.at(index + 1);
}

std::optional<qint64> LaunchArguments::integerAfter(const QString& flag) const
{
    const auto value = valueAfter(flag);
    // toLongLong() alone ignores leading whitespace; the pattern turns " 12" away.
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

bool LaunchArguments::isScriptedRun() const
{
    return isUITest() || contains(QString::fromLatin1(launch::perfProbe)) ||
        contains(QString::fromLatin1(launch::perfFixtureCount));
}

namespace {

bool takesValue(const QString& flag)
{
    for (const char* withValue : launch::flagsWithValue)
        if (flag == QLatin1String(withValue)) return true;
    return false;
}

// The local path an argument names, if any: a "file:" URL's, none for another URL ("https://…"),
// else the argument itself ("IMG:1.jpg" is a file name).
std::optional<QString> pathOf(const QString& argument, const QDir& workingDirectory)
{
    // Resolved like a relative path, an empty argument would name the working directory itself.
    if (argument.isEmpty()) return std::nullopt;
    if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(argument);
        if (!url.isLocalFile() || url.toLocalFile().isEmpty()) return std::nullopt;
        return QDir::cleanPath(url.toLocalFile());
    }
    static const QRegularExpression otherURL(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    if (otherURL.match(argument).hasMatch()) return std::nullopt;
    return QDir::cleanPath(workingDirectory.absoluteFilePath(argument));
}

} // namespace

QStringList LaunchArguments::paths(const QString& workingDirectory) const
{
    const QDir directory(workingDirectory);
    QStringList found;
    bool optionsEnded = false;
    // Index 0 is the program name.
    for (qsizetype i = 1; i < m_arguments.size(); ++i) {
        const QString& argument = m_arguments.at(i);
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && argument.startsWith(QLatin1Char('-'))) {
            // Steps over the value as well: "-BorealithPerfVariant x a.jpg" yields a.jpg alone.
            if (takesValue(argument)) ++i;
            continue;
        }
        if (const auto path = pathOf(argument, directory)) found << *path;
    }
    return found;
}

} // namespace borealith::platform
