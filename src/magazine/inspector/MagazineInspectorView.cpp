/*
 * Shows a header and one tab at a time, and keeps them in step with the source through
 * observations made in the constructor. A change of language rebuilds header and tab, a change of
 * the cover goes through refresh(), and a change of the focus counter leads to the content tab.
 * The language observation comes first, because build() makes the widgets the other two work on.
 * Tabs are not kept: switching deletes the old one and showTab() makes and fills the next.
 */
#include "magazine/inspector/MagazineInspectorView.h"

#include "l10n/AppL10n.h"
#include "framemodel/TextFontPickerModel.h"
#include "magazine/MagazineEditing.h"
#include "ui/controls/KeptTextLabel.h"
#include "ui/controls/SectionCard.h"
#include "magazine/inspector/MagazineContentTab.h"
#include "magazine/inspector/MagazineOutputTab.h"
#include "magazine/inspector/MagazinePhotoTab.h"
#include "magazine/inspector/MagazineStyleTab.h"
#include "platform/observation/ObservationTracking.h"
#include "ui/look/Colors.h"
#include "ui/look/Fonts.h"
#include "ui/controls/SegmentedPicker.h"
#include "ui/look/SymbolUse.h"
#include "ui/accessibility/TabOrder.h"
#include "ui/look/FollowAppearance.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace borealith::magazine {

namespace {

using Section = MagazineInspectorView::Section;

struct SectionInfo {
    Section section;
    QString titleKey;
};

const std::vector<SectionInfo>& sections()
{
    static const std::vector<SectionInfo> list{
        {Section::content, L10N_KEY("内容")},
        {Section::style, L10N_KEY("样式")},
        {Section::photo, L10N_KEY("照片")},
        {Section::output, L10N_KEY("输出")},
    };
    return list;
}

// The header's reset of the whole template.
ui::SymbolUse resetSymbol()
{
    return {QStringLiteral("arrow.counterclockwise"), 13, ui::Colors::label, ui::SymbolUse::Form::icon};
}

} // namespace

MagazineInspectorView::MagazineInspectorView(MagazineInspectorSource source, Filling filling, QWidget* parent)
    : QWidget(parent),
      m_source(std::move(source)),
      m_filling(filling)
{
    setObjectName(QStringLiteral("magazine-inspector"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(14);

    m_tokens.emplace_back([this] {
        const l10n::AppLanguage language = m_source.language();
        // Without the m_header test the first run would build nothing when the source's language
        // is english, the initial value of m_language. Later runs with the same language leave the
        // widgets alone.
        if (m_header && language == m_language) return;
        // Whatever the building reads from the source stays out of this observation, which is
        // meant to run again for the language alone.
        platform::withoutObservationTracking([&] { build(language); });
    });
    m_tokens.emplace_back([this] { refresh(m_source.configuration()); });
    m_tokens.emplace_back([this] {
        const int request = m_source.focusRequest();
        // Only a change asks for focus, not the value found when the inspector appears.
        if (m_lastFocusRequest && *m_lastFocusRequest != request) answerFocusRequest(request);
        // Stored on every run: if the counter is 3 at first, that run only records it; a later 4
        // differs from the stored 3 and is answered once.
        m_lastFocusRequest = request;
    });
}

MagazineInspectorView::~MagazineInspectorView() = default;

QList<ui::SymbolUse> MagazineInspectorView::symbols()
{
    return QList<ui::SymbolUse>{resetSymbol()} + MagazineContentTab::symbols() + MagazinePhotoTab::symbols();
}

QList<QFont> MagazineInspectorView::fonts()
{
    using ui::Fonts::system;
    QList<QFont> list{system(13, QFont::DemiBold), // the title
                      ui::Fonts::monospaced(10), // the role line
                      system(12), // rows, buttons and labels of the tabs
                      system(13), // the layer's text
                      ui::Fonts::monospacedDigits(11, QFont::DemiBold), // the photo's scale
                      system(11),
                      system(10, QFont::DemiBold), // the font grid's group titles
                      system(framemodel::TextFontPickerModel::kChipNameSize), // the font grid's chips
                      ui::Fonts::monospaced(8)}; // the font pairs' subtitles
    list += ui::SectionCard::fonts(ui::SectionCard::Look::inspector);
    list += ui::SegmentedPicker::fonts();
    return list;
}

void MagazineInspectorView::build(l10n::AppLanguage language)
{
    m_language = language;
    // Takes the role line, the reset button and the switcher with it, as they are its children.
    // Their member pointers dangle until they are assigned again below, so nothing may use them in
    // between.
    delete m_header;
    const auto text = [&](const QString& key) { return l10n::AppL10n::string(key, language); };

    m_header = new QWidget(this);
    auto* headerColumn = new QVBoxLayout(m_header);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    headerColumn->setSpacing(10);
    auto* titleRow = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto* title = new ui::KeptTextLabel(text(L10N_KEY("检查器")), m_header);
    title->setFont(ui::Fonts::system(13, QFont::DemiBold));
    m_roleLine = new ui::KeptTextLabel(m_header);
    m_roleLine->setFont(ui::Fonts::monospaced(10));
    ui::tintText(m_roleLine, ui::Colors::secondaryLabel);
    titles->addWidget(title);
    titles->addWidget(m_roleLine);
    titleRow->addLayout(titles);
    titleRow->addStretch(1);

    auto* reset = new QToolButton(m_header);
    reset->setAutoRaise(true);
    ui::followAppearance(reset, [reset] { reset->setIcon(ui::iconFor(resetSymbol(), reset)); });
    reset->setToolTip(text(L10N_KEY("恢复此模板默认值")));
    reset->setAccessibleName(reset->toolTip());
    connect(reset, &QToolButton::clicked, this,
            [this] { m_source.configuration.set(MagazineEditing::resetTemplate(m_source.configuration())); });
    m_reset = reset;
    titleRow->addWidget(reset, 0, Qt::AlignVCenter);
    headerColumn->addLayout(titleRow);

    std::vector<ui::SegmentChoice> segments;
    // The Section value itself is the segment's id, which onSelect casts back, so the order in
    // sections() decides only the order on screen.
    for (const SectionInfo& info : sections()) segments.push_back({int(info.section), text(info.titleKey)});
    m_switcher = new ui::SegmentedPicker(m_header);
    m_switcher->setAccessibleName(text(L10N_KEY("编辑面板")));
    m_switcher->setSegments(segments);
    m_switcher->onSelect = [this](int section) { setSection(Section(section)); };
    headerColumn->addWidget(m_switcher);
    // Index 0 keeps the header above the tab, which showTab() adds at the end of the column.
    m_layout->insertWidget(0, m_header);

    // The tab's texts are in the old language, so it is replaced as well. m_section is untouched,
    // and the same section comes back.
    delete m_tab;
    m_tab = nullptr;
    if (m_filling == Filling::overTurns) {
        m_filling = Filling::atOnce; // only the first tab: later ones replace a tab on screen
        // Otherwise done by showTab(), which runs later here; without this the switcher would wait
        // for the tab to show its selection.
        m_switcher->setSelection(int(m_section));
        m_tabAwaitsPaint = true;
        return;
    }
    showTab();
}

void MagazineInspectorView::setSection(Section section)
{
    // The m_tab test matters while the first tab is still to come: choosing the section that is
    // already current must then make the tab, not return.
    if (section == m_section && m_tab) return;
    m_section = section;
    // The tab and its controls are destroyed at once, so pointers taken from tab() or from a tab's
    // accessors are dead after a switch.
    delete m_tab;
    m_tab = nullptr;
    showTab();
}

void MagazineInspectorView::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_tabAwaitsPaint) return;
    m_tabAwaitsPaint = false;
    // Posted while the posted events are sent, this one waits for the next turn (a zero timer
    // would run in this one, right after the paint).
    QMetaObject::invokeMethod(
        this,
        [this] {
            // setSection() may have made the tab between the paint and this call; a second one
            // would join it in the column and the first would lose its pointer.
            if (!m_tab) showTab();
        },
        Qt::QueuedConnection);
}

void MagazineInspectorView::showTab()
{
    // Ends the wait for the first paint, so that paintEvent() posts no further call when the tab
    // was asked for earlier.
    m_tabAwaitsPaint = false;
    switch (m_section) {
    case Section::content: m_tab = new MagazineContentTab(m_source, m_language, this); break;
    case Section::style: m_tab = new MagazineStyleTab(m_source, m_language, this); break;
    case Section::photo: m_tab = new MagazinePhotoTab(m_source, m_language, this); break;
    case Section::output: m_tab = new MagazineOutputTab(m_source, m_language, this); break;
    }
    m_layout->addWidget(m_tab);
    ui::TabOrder::followTree(this); // the new tab's controls come after the switcher
    m_switcher->setSelection(int(m_section));
    // A new tab has yet to receive the cover, and the cover's observation need not run before the
    // next edit, so the tab is filled here. The read is untracked, because showTab() can be called
    // from within another observation, which would otherwise subscribe to the cover.
    platform::withoutObservationTracking([this] { refresh(m_source.configuration()); });
}

void MagazineInspectorView::refresh(const framemodel::MagazineConfiguration& configuration)
{
    if (!m_roleLine) return;
    // The role's name in the interface language: a Chinese name in an English line reads as a fault.
    const QString role =
        l10n::AppL10n::string(MagazineEditing::roleDisplayName(configuration.selectedRole), m_language);
    m_roleLine->setText(l10n::AppL10n::format(QStringLiteral("%@ · TEXT"), m_language, role));
    // While the first tab is still to come only the role line is updated; showTab() later hands
    // the tab the cover of that moment.
    if (m_tab) m_tab->refresh(configuration);
}

void MagazineInspectorView::answerFocusRequest(int)
{
    // Returns without rebuilding when the content tab is already shown, so a repeated request only
    // moves the focus.
    setSection(Section::content);
    // After the change has been handled, as a separate step, like a focus move by the user.
    QTimer::singleShot(0, this, [this] {
        // The section may have changed before this runs. The tab is therefore looked up now rather
        // than captured, and with another tab the cast gives null and the focus stays where it is.
        if (auto* content = dynamic_cast<MagazineContentTab*>(m_tab)) content->focusText();
    });
}

} // namespace borealith::magazine
