#include "updates/UpdateNotesWindow.h"

#include "l10n/AppL10n.h"
#include "platform/tasks/MainThread.h"
#include "updates/ReleaseNotesDocument.h"
#include "updates/WebLink.h"
#include "ui/look/Colors.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace borealith::updates {

namespace {

QPointer<UpdateNotesWindow>& currentWindow()
{
    static QPointer<UpdateNotesWindow> window;
    return window;
}

constexpr double kBoxRadius = 8;
constexpr int kBoxMinimumHeight = 220;
// The notes' padding inside their box: what the page's style sheet asks of its body, which
// Qt's rich text does not apply.
constexpr QMargins kNotesPadding{16, 12, 16, 14};
// How far a list of the notes stands in: the page's "ul{padding-left:18px}", which Qt's rich
// text takes from the document's indent instead (40 of its own).
constexpr int kListIndent = 18;

// Rich text that loads nothing: no remote images or style sheets, and no local files either.
// The answer must not be a null variant, or the document goes on to read local files itself.
// It draws no ground of its own: its box's fill shows through.
class ReleaseNotesBrowser : public QTextBrowser {
public:
    ReleaseNotesBrowser()
    {
        setFrameShape(QFrame::NoFrame);
        setViewportMargins(kNotesPadding);
        viewport()->setAutoFillBackground(false);
        document()->setDocumentMargin(0);
    }
    QVariant loadResource(int, const QUrl&) override { return QVariant(QByteArray()); }
};

// The notes' box: the text background with a 1-pixel border of the separator colour and
// corners of radius 8.
class NotesBox : public QWidget {
public:
    explicit NotesBox(QWidget* notes)
    {
        setObjectName(QStringLiteral("update-notes-box"));
        setMinimumHeight(kBoxMinimumHeight);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(1, 1, 1, 1); // inside the border
        layout->addWidget(notes);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ui::Colors::separator.resolvedFor(this), 1));
        painter.setBrush(palette().color(QPalette::Base));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kBoxRadius, kBoxRadius);
    }
};

QLabel* label(const QString& text, double pixelSize, QFont::Weight weight)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setPixelSize(int(pixelSize));
    font.setWeight(weight);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

} // namespace

void UpdateNotesWindow::show(const QString& version, const QString& notesHtml, Completion completion,
                             l10n::AppLanguage language)
{
    platform::assertMainThread();
    UpdateNotesWindow* window = currentWindow();
    if (!window) {
        window = new UpdateNotesWindow(version, notesHtml, std::move(completion), language);
        currentWindow() = window;
        window->QDialog::show();
    }
    window->raise();
    window->activateWindow();
}

UpdateNotesWindow* UpdateNotesWindow::current()
{
    return currentWindow();
}

UpdateNotesWindow::UpdateNotesWindow(const QString& version, const QString& notesHtml, Completion completion,
                                     l10n::AppLanguage language)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_completion(std::move(completion))
{
    setObjectName(QStringLiteral("update-notes-window"));
    setWindowTitle(l10n::AppL10n::format(QStringLiteral("Borealith %@ 已准备好"), language, version));
    setAccessibleName(windowTitle());
    setFixedSize(480, 420);

    auto* icon = new QLabel;
    icon->setFixedSize(48, 48);
    const QIcon appIcon = QApplication::windowIcon();
    if (appIcon.isNull())
        icon->hide();
    else
        icon->setPixmap(appIcon.pixmap(48, 48));

    auto* heading =
        label(l10n::AppL10n::format(QStringLiteral("Borealith %@ 已下载完成"), language, version), 15, QFont::DemiBold);
    auto* subheading =
        label(l10n::AppL10n::string(QStringLiteral("安装后 App 会自动重新打开。"), language), 12, QFont::Normal);
    subheading->setForegroundRole(QPalette::PlaceholderText);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(heading);
    titles->addWidget(subheading);
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(icon, 0, Qt::AlignVCenter);
    header->addLayout(titles, 1);

    m_notes = new ReleaseNotesBrowser;
    m_notes->setObjectName(QStringLiteral("update-notes"));
    m_notes->setAccessibleName(l10n::AppL10n::string(QStringLiteral("更新说明"), language));
    m_notes->setOpenLinks(false);
    m_notes->setOpenExternalLinks(false);
    const QString page = releaseNotesPage(version, notesHtml);
    m_notes->setHtml(page);
    if (page.startsWith(wrappedNotesPrefix())) {
        drawHeadingsAtTheirSize(*m_notes->document());
        drawCanvasTextInTheViewsColour(*m_notes->document());
        m_notes->document()->setIndentWidth(kListIndent);
    }
    connect(m_notes, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { openWebLink(url); });

    auto* later = new QPushButton(l10n::AppL10n::string(QStringLiteral("稍后"), language));
    later->setObjectName(QStringLiteral("update-later"));
    later->setAutoDefault(false);
    connect(later, &QPushButton::clicked, this, &UpdateNotesWindow::laterClicked);
    auto* install = new QPushButton(l10n::AppL10n::string(QStringLiteral("安装并重新打开"), language));
    install->setObjectName(QStringLiteral("update-install"));
    install->setDefault(true);
    connect(install, &QPushButton::clicked, this, &UpdateNotesWindow::installClicked);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    buttons->addWidget(later);
    buttons->addWidget(install);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(14);
    layout->addLayout(header);
    layout->addWidget(new NotesBox(m_notes), 1);
    layout->addLayout(buttons);
    install->setFocus();
}

UpdateNotesWindow::~UpdateNotesWindow() = default;

void UpdateNotesWindow::reject()
{
    finish(false);
}

void UpdateNotesWindow::closeEvent(QCloseEvent* event)
{
    // Closed by its title bar or a shortcut: the same as "later".
    if (!m_didFinish) {
        m_didFinish = true;
        if (currentWindow() == this) currentWindow() = nullptr;
        if (m_completion) std::exchange(m_completion, nullptr)(false);
        deleteLater();
    }
    event->accept();
}

void UpdateNotesWindow::finish(bool install)
{
    platform::assertMainThread();
    if (m_didFinish) return;
    m_didFinish = true;
    hide();
    if (currentWindow() == this) currentWindow() = nullptr;
    if (m_completion) std::exchange(m_completion, nullptr)(install);
    deleteLater();
}

} // namespace borealith::updates
