/*
 * Shows a version check's state by emptying one vertical layout and filling it again on each
 * setState. Release notes pass through noteHtml, which escapes their text and turns accepted web
 * addresses into anchors before a label shows them.
 */
#include "settings/VersionStatusView.h"

#include "l10n/AppL10n.h"
#include "settings/form/BusySpinner.h"
#include "settings/form/LinkTextLabel.h"
#include "settings/form/SymbolLabel.h"
#include "updates/UpdateCheckAnswer.h"
#include "updates/WebLink.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace borealith::settings {

using updates::VersionCheckState;

VersionStatusView::VersionStatusView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("version-status"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(6);
}

void VersionStatusView::clear()
{
    // takeAt returns null once the layout is empty, which ends the loop. Deleting a layout item
    // does not delete its widget, so the widget is released separately, and later, in case one of
    // its own handlers is still running.
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
}

// Walks the matches from left to right and copies the text between them escaped. In the pattern,
// groups 1 and 2 are the text and address of the bracketed form, and group 3 is a bare address. A
// bare address cannot end in punctuation such as a full stop or a closing bracket, so a sentence's
// final stop stays outside the link.
QString VersionStatusView::noteHtml(const QString& note, const QColor& linkColour)
{
    // "[text](https://…)" and bare "https://…" become links; everything else stays text.
    static const QRegularExpression links(
        QStringLiteral(R"(\[([^\]]+)\]\((https?://[^\s)]+)\)|(https?://[^\s<>"]*[^\s<>".,;:!?)]))"),
        QRegularExpression::CaseInsensitiveOption);
    QString html;
    qsizetype position = 0;
    auto matches = links.globalMatch(note);
    while (matches.hasNext()) {
        const auto match = matches.next();
        html += note.mid(position, match.capturedStart() - position).toHtmlEscaped();
        // Group 2 takes part only in the bracketed form, so its length tells the two forms apart.
        const bool named = match.capturedLength(2) > 0;
        const QString address = named ? match.captured(2) : match.captured(3);
        const QString shown = named ? match.captured(1) : address;
        // Matching the pattern is not enough to become a link. A refused address is shown as it
        // was written, brackets included.
        if (updates::isOpenableWebLink(QUrl(address)))
            html += LinkTextLabel::anchor(QUrl(address), shown, linkColour);
        else
            html += match.captured(0).toHtmlEscaped();
        position = match.capturedEnd();
    }
    // The text after the last match. Without matches position is still 0, so this is the whole
    // note.
    html += note.mid(position).toHtmlEscaped();
    return html;
}

// The language is not kept, so a change of language needs another call. The current and
// updateAvailable kinds read the manifest unchecked, so a state of either kind must carry one.
void VersionStatusView::setState(const VersionCheckState& state, l10n::AppLanguage language)
{
    m_state = state;
    clear();
    auto text = [language](const QString& key) { return l10n::AppL10n::string(key, language); };
    using Kind = VersionCheckState::Kind;
    switch (state.kind) {
    case Kind::idle: {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(new ToneLabel(text(L10N_KEY("状态")), ToneLabel::Tone::primary, 13), 1);
        line->addWidget(new ToneLabel(text(L10N_KEY("尚未检查")), ToneLabel::Tone::secondary, 13));
        m_layout->addWidget(row);
        break;
    }
    case Kind::checking: {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        line->addWidget(new BusySpinner(14));
        line->addWidget(new ToneLabel(text(L10N_KEY("正在检查…")), ToneLabel::Tone::primary, 13), 1);
        // The spinner has no text, so the row as a whole is named for assistive technology.
        row->setAccessibleName(text(L10N_KEY("正在检查…")));
        m_layout->addWidget(row);
        break;
    }
    case Kind::current:
        // The version takes the place of %@: in Chinese, 1.4.0 gives "已是最新版本 1.4.0".
        m_layout->addWidget(new SymbolLabel(
            QStringLiteral("checkmark.circle.fill"),
            l10n::AppL10n::format(QStringLiteral("已是最新版本 %@"), language, state.manifest->latestVersion),
            ToneLabel::Tone::positive));
        break;
    case Kind::updateAvailable:
        m_layout->addWidget(new SymbolLabel(
            QStringLiteral("arrow.down.circle.fill"),
            l10n::AppL10n::format(QStringLiteral("发现版本 %@"), language, state.manifest->latestVersion),
            ToneLabel::Tone::attention));
        // Where to get it, as the main window's answer to a check says.
        {
            auto* where =
                new ToneLabel(updates::updateSource(*state.manifest, language), ToneLabel::Tone::secondary, 11);
            where->setObjectName(QStringLiteral("version-update-source"));
            where->setWordWrap(true);
            m_layout->addWidget(where);
        }
        // Each label's function holds its own copy of the note, so it does not depend on the state
        // passed in. It receives the link colour from the label, and the bullet is added outside
        // the escaped text.
        for (const QString& note : state.manifest->releaseNotes)
            m_layout->addWidget(
                new LinkTextLabel([note](const QColor& link) { return QStringLiteral("• ") + noteHtml(note, link); },
                                  ToneLabel::Tone::primary, 11));
        break;
    case Kind::failed:
        // The failure message is a translation key, not finished text.
        m_layout->addWidget(new SymbolLabel(QStringLiteral("exclamationmark.triangle"), text(state.message),
                                            ToneLabel::Tone::secondary));
        break;
    }
}

} // namespace borealith::settings
