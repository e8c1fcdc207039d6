// Every window and every variant of its inspectors, at the window's least size, in English and
// Chinese and in light and dark, read as a person reads them: no control leaves the panel it
// stands in, no text is cut by its frame, drawn with an ellipsis where none belongs or drawn over
// another, none is of the other language, and every text reads at 4.5:1 at least. In English the
// framing inspector's column once grew past its 292-pixel pane and cut off every control on its
// right, and the font library cut its samples to "MODE…".
//
// BOREALITH_WINDOW_SHOTS=folder saves a picture of each state walked, page by page (run under
// Xvfb with QT_QPA_PLATFORM=xcb to see them as the desktop draws them).

#include "framing/FramingFakes.h"
#include "shell/WindowFixture.h"

#include "contactsheet/ContactSheetModel.h"
#include "contactsheet/views/ContactSheetWindow.h"
#include "framemodel/RawValue.h"
#include "framemodel/TextFontFamily.h"
#include "framing/FramingSession.h"
#include "framing/inspector/Chips.h"
#include "framing/inspector/FramingInspector.h"
#include "l10n/AppL10n.h"
#include "magazine/inspector/FontPairChip.h"
#include "magazine/inspector/MagazineInspectorView.h"
#include "settings/SettingsWindow.h"
#include "shell/palette/CommandPaletteController.h"
#include "shell/palette/CommandPaletteView.h"
#include "shell/inspector/InspectorViewController.h"
#include "support/LanguageLeftovers.h"
#include "support/PaintedTexts.h"
#include "support/TextContrast.h"
#include "support/WindowFit.h"
#include "ui/look/AppearanceBinding.h"
#include "ui/controls/ColorSwatch.h"
#include "ui/look/Colors.h"
#include "ui/controls/SegmentedPicker.h"
#include "ui/application/WindowDefaults.h"
#include "updates/Updater.h"
#include "updates/UpdateNotesWindow.h"
#include "updates/VersionStore.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <map>
#include <set>

using namespace borealith;
using namespace borealith::testing;
using l10n::AppLanguage;

namespace {

constexpr double kLeastContrast = 4.5;
constexpr int kEveryEntryUpTo = 4;
// The inspector pane of the main window at its least size.
constexpr QSize kInspectorPane{292, 660};

struct Look {
    AppLanguage language;
    appcore::AppAppearance appearance;
    const char* name;
};
// The first two looks hold one of each language and each appearance: every variant is walked in
// them. The other two walk each window's states without the variants.
const Look kLooks[] = {{AppLanguage::english, appcore::AppAppearance::dark, "en dark"},
                       {AppLanguage::simplifiedChinese, appcore::AppAppearance::light, "zh light"},
                       {AppLanguage::english, appcore::AppAppearance::light, "en light"},
                       {AppLanguage::simplifiedChinese, appcore::AppAppearance::dark, "zh dark"}};

bool walksVariants(const Look& look)
{
    return look.name == kLooks[0].name || look.name == kLooks[1].name;
}

std::string lookName(const ::testing::TestParamInfo<int>& info)
{
    return QString::fromLatin1(kLooks[info.param].name).replace(' ', '_').toStdString();
}

// ---- Walking one panel ------------------------------------------------------------------------

// Walks panels and keeps each problem once, with the first state that showed it and how many
// more did; the test fails with them at its end.
class FitWalk {
public:
    Look look = kLooks[0];
    QString shots = qEnvironmentVariable("BOREALITH_WINDOW_SHOTS");

    ~FitWalk()
    {
        for (const auto& [problem, seen] : m_problems)
            ADD_FAILURE() << seen.first.toStdString() << ": " << problem.toStdString()
                          << (seen.second > 1 ? " (and in " + std::to_string(seen.second - 1) + " more)" : "");
    }

    // Walks `panel` of `window`: its frames, its painted texts and its language, and, when
    // `measured`, the contrast of its texts on every page its scroll area shows.
    void walk(QWidget* window, QWidget* panel, const QString& state, bool measured)
    {
        const QString where = QString::fromLatin1(look.name) + QStringLiteral(", ") + state;
        report(where, framesOutside(panel));
        for (const std::vector<PaintedText>& texts : panelTexts(panel))
            report(where, paintedTextProblems(texts, mayElide));
        QStringList other;
        for (const QString& text : leftovers(panel, look.language))
            if (!isScriptSample(text)) other << QStringLiteral("of the other language: ") + text;
        report(where, other);
        if (measured || !shots.isEmpty()) pageThrough(window, panel, where, measured);
    }

private:
    // A font picker's sample is one line cut at its end, as wide as its row lets it be; so is a
    // font pairing's subtitle, the names of its two faces in a chip of half the inspector.
    static bool mayElide(const PaintedText& text)
    {
        if (!text.widget) return false;
        if (text.widget->objectName() == QStringLiteral("font-sample")) return true;
        const QString subtitle = text.widget->accessibleDescription();
        return dynamic_cast<const magazine::FontPairChip*>(text.widget.data()) &&
            subtitle.startsWith(QString(text.text).remove(QChar(0x2026)));
    }

    void report(const QString& where, const QStringList& found)
    {
        for (const QString& problem : found) ++m_problems.try_emplace(problem, where, 0).first->second.second;
    }

    // What the panel paints, in renderings of their own: what each of its scroll areas scrolls,
    // painted whole, and the rest as it stands.
    static std::vector<std::vector<PaintedText>> panelTexts(QWidget* panel)
    {
        const QList<QScrollArea*> scrolls = panel->findChildren<QScrollArea*>();
        const auto scrolled = [&](const QWidget* widget) {
            return std::any_of(scrolls.begin(), scrolls.end(), [&](QScrollArea* area) {
                return area->widget() && (area->viewport() == widget || area->viewport()->isAncestorOf(widget));
            });
        };
        std::vector<std::vector<PaintedText>> renderings(1);
        for (PaintedText& text : paintedTexts(panel))
            if (text.widget && !scrolled(text.widget)) renderings.front().push_back(std::move(text));
        for (QScrollArea* area : scrolls)
            if (area->isVisible() && area->widget()) renderings.push_back(paintedTexts(area->widget()));
        return renderings;
    }

    // A font's sample is written in the font's own script in either language ("光与日常").
    static bool isScriptSample(const QString& problem)
    {
        static const QStringList samples = [] {
            QStringList list;
            for (auto family : framemodel::allCasesOf<framemodel::TextFontFamily>())
                list << QLatin1Char('"') + framemodel::sampleText(family) + QLatin1Char('"');
            return list;
        }();
        return std::any_of(samples.begin(), samples.end(),
                           [&](const QString& sample) { return problem.endsWith(sample); });
    }

    void pageThrough(QWidget* window, QWidget* panel, const QString& where, bool measured)
    {
        QScrollBar* bar = nullptr;
        for (QScrollArea* area : panel->findChildren<QScrollArea*>())
            if (area->isVisible() && area->verticalScrollBar()->maximum() > 0) bar = area->verticalScrollBar();
        const int step = bar ? std::max(40, bar->pageStep() - 40) : 0;
        const QRect area(panel->mapTo(window, QPoint()), panel->size());
        for (int page = 0;; ++page) {
            if (bar) bar->setValue(page * step);
            if (measured) {
                QStringList low;
                std::vector<TextContrast> texts = textContrasts(window, area);
                for (TextContrast& text : paintedContrasts(window, area, paintedTexts(window, area)))
                    texts.push_back(std::move(text));
                for (const TextContrast& text : texts)
                    if (text.ratio < kLeastContrast)
                        low << QStringLiteral("reads low: ") + QString::fromStdString(text.describe());
                report(where, low);
            }
            if (!shots.isEmpty()) {
                QString name = where;
                name.replace(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]+")), QStringLiteral("-"));
                window->grab(area).save(QDir(shots).filePath(name + QStringLiteral("-%1.png").arg(page)));
            }
            if (!bar || bar->value() >= bar->maximum()) break;
        }
        if (bar) bar->setValue(0);
    }

    std::map<QString, std::pair<QString, int>> m_problems;
};

// ---- The changes a person can make in a panel -------------------------------------------------

// One change: a switch or chip flipped, a segment or a menu's entry chosen. Found again by its
// place among the panel's controls, so it outlives a rebuild of the panel.
struct Choice {
    int control;
    int value; // a segment's or an entry's index; -1 for a flip
};

// A switch or chip that may bring rows of its own: a chip that is off (one that is on only takes
// its rows away), never a colour swatch (which changes a colour, not the rows).
bool isSwitch(const QAbstractButton* button)
{
    if (!button->isCheckable() || dynamic_cast<const ui::SegmentedPicker*>(button->parentWidget()) ||
        dynamic_cast<const ui::ColorSwatch*>(button))
        return false;
    return !dynamic_cast<const framing::inspector::ChipToggle*>(button) || !button->isChecked();
}

std::vector<QWidget*> choosers(QWidget* panel)
{
    std::vector<QWidget*> found;
    for (QWidget* widget : panel->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled()) continue;
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && !combo->isEditable())
            found.push_back(combo);
        else if (dynamic_cast<ui::SegmentedPicker*>(widget))
            found.push_back(widget);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && isSwitch(button))
            found.push_back(button);
    }
    return found;
}

std::vector<Choice> choicesOf(QWidget* panel, const QStringList& left = {})
{
    std::vector<Choice> list;
    const std::vector<QWidget*> controls = choosers(panel);
    for (int i = 0; i < int(controls.size()); ++i) {
        if (left.contains(controls[i]->objectName())) continue;
        if (auto* combo = qobject_cast<QComboBox*>(controls[i])) {
            // A short menu's every entry; a long one's last and widest: the rows an entry brings
            // (a custom ratio's fields) come with the last, the widest tries the menu's width.
            const auto* items = qobject_cast<QStandardItemModel*>(combo->model());
            const auto width = [&](int at) { return combo->fontMetrics().horizontalAdvance(combo->itemText(at)); };
            int last = -1, widest = -1;
            for (int entry = 0; entry < combo->count(); ++entry) {
                const bool selectable = !items || (items->item(entry) && items->item(entry)->isEnabled());
                if (!selectable || combo->itemText(entry).isEmpty()) continue;
                last = entry;
                if (widest < 0 || width(entry) > width(widest)) widest = entry;
            }
            std::set<int> tried{last, widest};
            if (combo->count() <= kEveryEntryUpTo)
                for (int entry = 0; entry < combo->count(); ++entry) tried.insert(entry);
            for (int entry : tried)
                if (entry >= 0 && entry != combo->currentIndex() && !combo->itemText(entry).isEmpty() &&
                    (!items || items->item(entry)->isEnabled()))
                    list.push_back({i, entry});
        } else if (auto* picker = dynamic_cast<ui::SegmentedPicker*>(controls[i])) {
            const QList<QAbstractButton*> segments = picker->findChildren<QAbstractButton*>();
            for (int segment = 0; segment < segments.size(); ++segment)
                if (!segments[segment]->isChecked()) list.push_back({i, segment});
        } else {
            list.push_back({i, -1});
        }
    }
    return list;
}

// Makes `choice` as a person would, and says what it made.
QString make(QWidget* panel, const Choice& choice)
{
    const std::vector<QWidget*> controls = choosers(panel);
    if (choice.control >= int(controls.size())) return {};
    QWidget* control = controls[choice.control];
    const QString name = control->accessibleName().isEmpty() ? control->objectName() : control->accessibleName();
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setCurrentIndex(choice.value);
        Q_EMIT combo->activated(choice.value);
        return name + QStringLiteral(" = ") + combo->itemText(choice.value);
    }
    if (auto* picker = dynamic_cast<ui::SegmentedPicker*>(control)) {
        QAbstractButton* segment = picker->findChildren<QAbstractButton*>().value(choice.value);
        segment->click();
        return name + QStringLiteral(" = ") + segment->text();
    }
    auto* button = static_cast<QAbstractButton*>(control);
    button->click();
    return name + (button->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off"));
}

// ---- The framing inspector in the main window's pane ------------------------------------------

// The framing inspector as the main window's inspector pane holds it at the window's least size,
// on the pane's ground, with the magazine inspector the window gives it.
class InspectorPane : public QWidget {
public:
    explicit InspectorPane(std::shared_ptr<framing::FramingSession> session)
        : m_look(new ui::AppearanceBinding(this, ui::AppearanceBinding::Scope::application))
    {
        framing::inspector::FramingInspector::Hooks hooks;
        hooks.magazineInspector = [this](std::shared_ptr<framing::FramingSession> shown) -> QWidget* {
            magazine = new magazine::MagazineInspectorView(magazine::magazineInspectorSource(shown));
            return magazine;
        };
        inspector = new framing::inspector::FramingInspector(std::move(session), std::move(hooks), this);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(inspector);
        resize(kInspectorPane);
    }

    void setAppearance(appcore::AppAppearance appearance) { m_look->setChoice(appearance); }

    framing::inspector::FramingInspector* inspector = nullptr;
    magazine::MagazineInspectorView* magazine = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), ui::Colors::sidebarBackground.resolvedFor(this));
    }

private:
    ui::AppearanceBinding* m_look;
};

class InspectorFitTest : public framing::testing::FramingTest, public ::testing::WithParamInterface<int> {
protected:
    std::shared_ptr<framing::FramingSession> session = makeSession();
    InspectorPane pane{session};
    FitWalk fit;

    void SetUp() override
    {
        fit.look = kLooks[GetParam()];
        preferences.language.set(fit.look.language);
        pane.setAppearance(fit.look.appearance);
        pane.show();
        settle();
    }
    void settle()
    {
        for (int turn = 0; turn < 3; ++turn) {
            processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    void walk(const QString& state, bool measured) { fit.walk(&pane, pane.inspector, state, measured); }

    // Walks the column as it stands, then with each change one of its controls makes, each
    // taken back before the next.
    void walkEveryChoice(const QString& state)
    {
        const framemodel::FrameConfiguration base = session->configuration();
        QWidget* column = pane.inspector->scrollArea()->widget();
        // The advanced switch turned off is the column walked before.
        for (const Choice& choice : choicesOf(column, {QStringLiteral("framing-advanced-toggle")})) {
            const QString made = make(column, choice);
            if (made.isEmpty()) continue;
            settle();
            walk(state + QStringLiteral(", ") + made, false);
            session->editConfiguration([&](framemodel::FrameConfiguration& c) { c = base; });
            settle();
        }
    }
};

TEST_P(InspectorFitTest, EveryTemplateWithEachOfItsVariantsFitsAndReads)
{
    for (const framemodel::FramePreset preset : framemodel::allCasesOf<framemodel::FramePreset>()) {
        const QString name = framemodel::rawValueOf(preset);
        session->editConfiguration([preset](framemodel::FrameConfiguration& c) { c.preset = preset; });
        session->setShowsAdvanced(false);
        settle();
        walk(name, false);
        session->setShowsAdvanced(true);
        settle();
        walk(name + QStringLiteral(" advanced"), true);
        if (walksVariants(fit.look)) walkEveryChoice(name + QStringLiteral(" advanced"));
    }
}

TEST_P(InspectorFitTest, EveryMagazineLayoutFitsAndReadsOnEveryTab)
{
    using Section = magazine::MagazineInspectorView::Section;
    session->setMode(framemodel::EditorMode::magazine);
    settle();
    ASSERT_NE(pane.magazine, nullptr);
    for (const auto layout : framemodel::allCasesOf<framemodel::MagazineTemplate>()) {
        session->editMagazine([layout](framemodel::MagazineConfiguration& m) { m.templ = layout; });
        for (const auto& [section, tab] : {std::pair{Section::content, "content"}, std::pair{Section::style, "style"},
                                           std::pair{Section::photo, "photo"}, std::pair{Section::output, "output"}}) {
            pane.magazine->setSection(section);
            settle();
            walk(framemodel::rawValueOf(layout) + QStringLiteral(" ") + QString::fromLatin1(tab), true);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachLook, InspectorFitTest, ::testing::Range(0, 4), lookName);

// ---- The windows ------------------------------------------------------------------------------

class WindowFitTest : public WindowTest, public ::testing::WithParamInterface<int> {
protected:
    FitWalk fit;

    // A camera whose name makes long samples and placeholders.
    WindowFitTest() { photoContent = "Reykjavik Waterfront\n"; }

    void SetUp() override
    {
        WindowTest::SetUp();
        fit.look = kLooks[GetParam()];
        preferences->language.set(fit.look.language);
        preferences->appearance.set(fit.look.appearance);
        settleAndDelete();
    }
    static void settleAndDelete()
    {
        for (int turn = 0; turn < 3; ++turn) {
            settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    template <class W>
    static W* shown()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* found = dynamic_cast<W*>(top); found && found->isVisible()) return found;
        return nullptr;
    }
};

// The pane the inspector walk above stands in is the window's own at its least size.
TEST_P(WindowFitTest, TheMainWindowsInspectorPaneFitsAndReads)
{
    shell->resize(ui::minimumMainWindowSize);
    startFraming();
    ASSERT_NE(shell->model().framing(), nullptr);
    framing::inspector::FramingInspector* inspector = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QWidget* each : shell->inspector()->findChildren<QWidget*>())
            if (auto* found = dynamic_cast<framing::inspector::FramingInspector*>(each); found && found->isVisible())
                inspector = found;
        return inspector && !shell->isAnimatingPanes();
    }));
    inspector->refresh();
    settleAndDelete();
    EXPECT_EQ(inspector->size(), kInspectorPane);
    fit.walk(shell.get(), inspector, QStringLiteral("framing"), true);
}

TEST_P(WindowFitTest, EverySettingsPageFitsAndReads)
{
    // A newer version on the channel chosen: General says it is there and where to get it.
    updates::ReleaseManifest newer;
    newer.product = QString::fromLatin1(updates::kManifestProduct);
    newer.channel = QStringLiteral("stable");
    newer.latestVersion = QStringLiteral("2.0.0");
    newer.releaseNotes = {QStringLiteral("Faster export")};
    updates::VersionStore versions(
        [newer](appcore::UpdateChannel) -> QCoro::Task<updates::ReleaseManifest> { co_return newer; },
        QStringLiteral("1.2.0"));
    preferences->updateChannel.set(appcore::UpdateChannel::stable);
    borealith::testing::run(versions.check(appcore::UpdateChannel::stable));
    ASSERT_EQ(versions.state().kind, updates::VersionCheckState::Kind::updateAvailable);
    updates::Updater updater;
    settings::SettingsWindow window(*preferences, versions, *store, updater);
    window.showWindow();
    window.resize(window.minimumSize());
    for (const settings::SettingsDestination page : settings::kAllSettingsDestinations) {
        window.select(page);
        settleAndDelete();
        fit.walk(&window, &window, QStringLiteral("settings ") + settings::rawValue(page), true);
    }
}

TEST_P(WindowFitTest, TheContactSheetFormFitsAndReadsWithEachOfItsChoices)
{
    content().openContactSheet(photos);
    settleAndDelete();
    auto* sheet = shown<contactsheet::ContactSheetWindow>();
    ASSERT_NE(sheet, nullptr);
    sheet->resize(sheet->minimumSize());
    settleAndDelete();
    // The edge text and its font show while the edge text is on, with a long text typed in.
    auto* form = sheet->findChild<QWidget*>(QStringLiteral("contact-sheet-settings"));
    ASSERT_NE(form, nullptr);
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
        if (button->isCheckable() && !button->isChecked()) button->click();
    settleAndDelete();
    const QString edgeText = l10n::AppL10n::string(QStringLiteral("边沿印字"), fit.look.language);
    for (QLineEdit* field : form->findChildren<QLineEdit*>())
        if (field->accessibleName() == edgeText) {
            field->setFocus();
            QTest::keyClicks(field, QStringLiteral("ILFORD HP5 PLUS 400"));
        }
    settleAndDelete();
    fit.walk(sheet, sheet, QStringLiteral("contact sheet"), true);
    if (!walksVariants(fit.look)) return;
    const contactsheet::ContactSheetConfiguration base = sheet->model().configuration();
    for (const Choice& choice : choicesOf(form)) {
        const QString made = make(form, choice);
        if (made.isEmpty()) continue;
        settleAndDelete();
        fit.walk(sheet, sheet, QStringLiteral("contact sheet, ") + made, false);
        sheet->model().editConfiguration([&](contactsheet::ContactSheetConfiguration& c) { c = base; });
        settleAndDelete();
    }
    sheet->reject();
}

TEST_P(WindowFitTest, TheReleaseNotesAndThePaletteFitAndRead)
{
    updates::UpdateNotesWindow::show(
        QStringLiteral("2.0"),
        QStringLiteral("<h1>Borealith 2.0</h1><ul><li>Faster export</li><li>Film edges for "
                       "medium format</li></ul>"),
        [](bool) {}, fit.look.language);
    QWidget* notes = updates::UpdateNotesWindow::current();
    ASSERT_NE(notes, nullptr);
    settleAndDelete();
    fit.walk(notes, notes, QStringLiteral("release notes"), true);
    notes->close();

    shell->resize(ui::minimumMainWindowSize);
    shell->togglePalette();
    settleAndDelete();
    QWidget* palette = shell->palette().panel();
    ASSERT_NE(palette, nullptr);
    fit.walk(shell.get(), palette, QStringLiteral("palette"), true);
    QTest::keyClicks(shell->palette().view()->findChild<QLineEdit*>(QStringLiteral("command-palette-field")),
                     QStringLiteral("zzzz"));
    settleAndDelete();
    fit.walk(shell.get(), palette, QStringLiteral("palette, nothing found"), true);
    shell->togglePalette();
}

INSTANTIATE_TEST_SUITE_P(EachLook, WindowFitTest, ::testing::Range(0, 4), lookName);

} // namespace
