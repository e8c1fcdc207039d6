#include "support/TestDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace borealith::testing {

namespace {

// The photo formats the app reads, by name: GIO and xdg-open learn a file's type from this and
// nothing else, so a machine's own types (and what its applications claim) never decide a test.
constexpr const char* kGlobs = R"(# Borealith test desktop
50:image/jpeg:*.jpg
50:image/jpeg:*.jpeg
50:image/jpeg:*.jpe
50:image/png:*.png
50:image/tiff:*.tif
50:image/tiff:*.tiff
50:image/heic:*.heic
50:image/heif:*.heif
50:image/x-adobe-dng:*.dng
50:image/x-canon-cr2:*.cr2
50:image/x-canon-cr3:*.cr3
50:image/x-sony-arw:*.arw
50:image/x-sony-sr2:*.sr2
50:image/x-nikon-nef:*.nef
50:image/x-nikon-nrw:*.nrw
50:image/x-fuji-raf:*.raf
50:image/x-olympus-orf:*.orf
50:image/x-panasonic-rw2:*.rw2
50:image/x-pentax-pef:*.pef
50:image/x-leica-rwl:*.rwl
50:image/x-hasselblad-3fr:*.3fr
50:image/x-phaseone-iiq:*.iiq
50:image/x-samsung-srw:*.srw
)";

// The font folders of the packages scripts/install-deps installs, and the distribution's stock
// matching rules; fonts a user or an administrator added elsewhere are never seen.
constexpr const char* kFontFolders[] = {
    "/usr/share/fonts/opentype/noto",  "/usr/share/fonts/truetype/noto",  "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/truetype/dseg",  "/usr/share/fonts/opentype/inter", "/usr/share/fonts/truetype/quicksand",
    "/usr/share/fonts/truetype/motoya-l-maruberi",
};
constexpr const char* kStockFontRules[] = {
    "10-hinting-slight.conf", "10-scale-bitmap-fonts.conf", "10-yes-antialias.conf", "11-lcdfilter-default.conf",
    "30-metric-aliases.conf", "40-nonlatin.conf", "45-generic.conf", "45-latin.conf", "48-spacing.conf",
    "49-sansserif.conf", "57-dejavu-sans.conf", "57-dejavu-sans-mono.conf", "57-dejavu-serif.conf",
    "60-generic.conf", "60-latin.conf", "65-nonlatin.conf", "70-fonts-noto-cjk.conf", "70-no-bitmaps.conf",
    "90-synthetic.conf",
};
constexpr const char* kStockFontRuleFolder = "/usr/share/fontconfig/conf.avail";

// Variables through which a machine's desktop session would reach a test.
constexpr const char* kSessionVariables[] = {
    "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "XDG_SESSION_TYPE", "DESKTOP_SESSION", "KDE_FULL_SESSION",
    "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE",
    "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING", "LANGUAGE",
    "LC_MESSAGES", "LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "FONTCONFIG_PATH", "DBUS_STARTER_ADDRESS",
    "DBUS_STARTER_BUS_TYPE", "AT_SPI_BUS_ADDRESS", "GTK_THEME", "GTK_MODULES", "XDG_SEAT", "XDG_VTNR",
};

void writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(text);
}

void setVariable(const char* name, const QString& value) { qputenv(name, QFile::encodeName(value)); }

QByteArray busConfig(const QString& socket, const QString& services)
{
    return QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <servicedir>%2</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
        .arg(socket, services)
        .toUtf8();
}

} // namespace

TestDesktop::TestDesktop() : m_root(m_scratch.path()), m_owner(::getpid())
{
    makeFolders();
    writeMimeDatabase();
    writeFontConfig();
    setEnvironment();
    startSessionBus();
}

TestDesktop::~TestDesktop()
{
    if (::getpid() != m_owner) {
        m_scratch.setAutoRemove(false);
        return;
    }
    if (m_busProcess <= 0) return;
    ::kill(m_busProcess, SIGTERM);
    int status = 0;
    ::waitpid(m_busProcess, &status, 0);
}

QString TestDesktop::dataDir() const { return m_root + QStringLiteral("/desktop/share"); }

void TestDesktop::makeFolders()
{
    for (const char* folder : {"home", "config", "data", "cache", "runtime", "desktop/share/applications",
                               "desktop/share/dbus-1/services", "desktop/etc/xdg", "desktop/fonts/conf.d",
                               "desktop/fonts/cache"})
        QDir().mkpath(m_root + QLatin1Char('/') + QLatin1String(folder));
    QFile::setPermissions(m_root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestDesktop::writeMimeDatabase() const { writeText(dataDir() + QStringLiteral("/mime/globs2"), kGlobs); }

void TestDesktop::writeFontConfig() const
{
    const QString fonts = m_root + QStringLiteral("/desktop/fonts");
    for (const char* rule : kStockFontRules) {
        const QString stock = QLatin1String(kStockFontRuleFolder) + QLatin1Char('/') + QLatin1String(rule);
        if (QFile::exists(stock)) QFile::link(stock, fonts + QStringLiteral("/conf.d/") + QLatin1String(rule));
    }
    QByteArray config = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                        "<fontconfig>\n";
    for (const char* folder : kFontFolders) config += "  <dir>" + QByteArray(folder) + "</dir>\n";
    // The private cache takes what this run writes; the distribution's cache already covers the
    // folders above, so no run rescans them.
    config += "  <cachedir>" + QFile::encodeName(fonts) + "/cache</cachedir>\n";
    config += "  <cachedir>/var/cache/fontconfig</cachedir>\n";
    config += "  <include ignore_missing=\"yes\">" + QFile::encodeName(fonts) + "/conf.d</include>\n";
    config += "</fontconfig>\n";
    writeText(fonts + QStringLiteral("/fonts.conf"), config);
}

void TestDesktop::setEnvironment() const
{
    for (const char* name : kSessionVariables) qunsetenv(name);
    setVariable("HOME", m_root + QStringLiteral("/home"));
    setVariable("XDG_CONFIG_HOME", m_root + QStringLiteral("/config"));
    setVariable("XDG_DATA_HOME", m_root + QStringLiteral("/data"));
    setVariable("XDG_CACHE_HOME", m_root + QStringLiteral("/cache"));
    setVariable("XDG_RUNTIME_DIR", m_root + QStringLiteral("/runtime"));
    setVariable("XDG_DATA_DIRS", dataDir());
    setVariable("XDG_CONFIG_DIRS", m_root + QStringLiteral("/desktop/etc/xdg"));
    setVariable("FONTCONFIG_FILE", m_root + QStringLiteral("/desktop/fonts/fonts.conf"));
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_ALL", "C.UTF-8");
    // GIO keeps to plain local files and settings in memory: no desktop daemons are started.
    qputenv("GIO_USE_VFS", "local");
    qputenv("GIO_USE_VOLUME_MONITOR", "unix");
    qputenv("GSETTINGS_BACKEND", "memory");
    qputenv("NO_AT_BRIDGE", "1");
    // xdg-open, finding no application of this desktop for a file, would go on to try the web
    // browsers it knows of; here it tries none and fails.
    qputenv("BROWSER", "false");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
    }
}

// A dbus-daemon of the test's own, ended with the test (and by the kernel if the test dies).
// Without dbus-daemon the test runs with no session bus at all, which the app handles too.
void TestDesktop::startSessionBus()
{
    const QString socket = m_root + QStringLiteral("/runtime/bus");
    const QString config = m_root + QStringLiteral("/desktop/session-bus.conf");
    writeText(config, busConfig(socket, dataDir() + QStringLiteral("/dbus-1/services")));
    setVariable("DBUS_SESSION_BUS_ADDRESS", QStringLiteral("unix:path=") + socket);

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return;
    const QByteArray configArgument = "--config-file=" + QFile::encodeName(config);
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::dup2(pipeFds[1], 3); // dup2 clears close-on-exec on the copy
        const int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            ::dup2(devNull, STDOUT_FILENO);
            ::dup2(devNull, STDERR_FILENO);
        }
        ::execlp("dbus-daemon", "dbus-daemon", configArgument.constData(), "--nofork", "--print-address=3",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    if (child < 0) {
        ::close(pipeFds[0]);
        return;
    }
    // The daemon prints its address once it listens; an end of file means it did not start.
    QByteArray address;
    char byte = 0;
    while (::read(pipeFds[0], &byte, 1) == 1 && byte != '\n') address += byte;
    ::close(pipeFds[0]);
    if (address.isEmpty()) {
        ::waitpid(child, nullptr, 0);
        return;
    }
    m_busProcess = child;
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

} // namespace borealith::testing
