// The framing inspector over a real session: which sections and rows each preset shows, what
// its controls read and write, and how edits reach drafts and undo.

#include "../FramingFakes.h"

#include "framemodel/RawValue.h"
#include "framing/inspector/ChoiceControls.h"
#include "framing/inspector/ExportSection.h"
#include "framing/inspector/FrameSections.h"
#include "framing/inspector/FramingInspector.h"
#include "framing/inspector/InspectorStack.h"
#include "ui/controls/SliderRow.h"
#include "framing/inspector/TemplateHeader.h"
#include "framing/inspector/TemplateOptionsEditor.h"
#include "support/FontsInUse.h"
#include "support/PendingPaints.h"
#include "ui/controls/SegmentedPicker.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <QPointer>

#include <utility>

namespace borealith::framing::testing {
namespace {

using framemodel::EditorMode;
using framemodel::FramePreset;
using inspector::FramingInspector;
using Options = framemodel::FrameTemplateOptions;

// The fixture holds one inspector over one session. A test edits the session, calls settle() so
// the column follows, then looks widgets up by object name or reads the section keys, and in the
// other direction clicks a widget and reads the session back. The clock, the photos and the
// recipes that some tests use come from FramingTest.
class InspectorTest : public FramingTest {
protected:
    // The session is declared before the inspector because members are initialised in declaration
    // order and the inspector's initialiser reads it. On teardown the inspector goes first.
    std::shared_ptr<FramingSession> session = makeSession();
    std::unique_ptr<FramingInspector> inspector = std::make_unique<FramingInspector>(session);

    void settle()
    {
        // Events queued by the edit run first. The refresh() after them makes at once whatever
        // rows would otherwise still wait for a later turn, so a test may read the column as soon
        // as this returns.
        processEvents();
        inspector->refresh();
    }
    void choose(FramePreset preset)
    {
        // Just the preset changes. The ratio, the shown fields and the options stored for other
        // presets carry over from whatever the test did before.
        session->editConfiguration([preset](auto& c) { c.preset = preset; });
        settle();
    }
    QString sectionKeys() const
    {
        QStringList keys;
        // The object name carries an eight-character prefix that stack()->section() does not take.
        // With it dropped, the keys here are the ones the lookups use, such as "display-info".
        // Joined into one string they check membership and order in a single comparison.
        for (auto* section : inspector->stack()->sections()) keys.append(section->objectName().mid(8));
        return keys.join(' ');
    }
    template <class W>
    W* find(const QString& name) const
    {
        // Searches the whole tree below the inspector and gives null when the current preset has
        // no such widget. Look a widget up again after a change of preset unless the test is about
        // that widget surviving it.
        return inspector->findChild<W*>(name);
    }
    // No shown widget of the column reaches past the viewport, no row title is squeezed, every
    // field shows the end of its text and the whole of its placeholder.
    void expectNothingCutOff(const std::string& where) const
    {
        QWidget* viewport = inspector->scrollArea()->viewport();
        QWidget* column = inspector->scrollArea()->widget();
        for (QWidget* shown : inspector->findChildren<QWidget*>()) {
            // Visibility is real only once the inspector has been shown; on an unshown one this
            // loop would skip every widget and pass without checking anything. The ancestor test
            // leaves out the header, the scroll bar and the column itself.
            if (!shown->isVisible() || !column->isAncestorOf(shown)) continue;
            const std::string what = where + " " + shown->metaObject()->className() + " " +
                shown->objectName().toStdString() + " " + shown->accessibleName().toStdString();
            // Containers are left to their contents: just widgets with no child objects are
            // measured against the edge.
            if (shown->children().isEmpty()) {
                // Maps the point one past the widget's last pixel, so touching the edge is
                // allowed. A widget 100 wide that starts at x 192 gives 292, which passes in a
                // viewport 292 wide and fails in one of 280.
                const int right = shown->mapTo(viewport, QPoint(shown->width(), 0)).x();
                EXPECT_LE(right, viewport->width()) << what;
            }
            // A buddy marks the label as the title of a control. Wrapping labels are left out
            // because they may take more lines instead of more width.
            if (const auto* label = qobject_cast<QLabel*>(shown); label && label->buddy() && !label->wordWrap()) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << what << " " << label->text().toStdString();
            }
            if (const auto* code = qobject_cast<QLabel*>(shown); code && code->text().startsWith('#')) {
                // At least "…A93B": a colour code gives way, but its end stays in sight.
                const QString end = QStringLiteral("\u2026") + code->text().right(4);
                EXPECT_GE(code->contentsRect().width(), code->fontMetrics().horizontalAdvance(end))
                    << what << " " << code->text().toStdString();
            }
            if (const auto* field = qobject_cast<QLineEdit*>(shown)) {
                // A line edit scrolls to keep its cursor in view, so a cursor after the last
                // character means the end of a long text is what shows.
                if (!field->text().isEmpty()) {
                    // Painted with the cursor in sight: a code too long for its field shows its end.
                    EXPECT_EQ(field->cursorPosition(), field->text().size()) << what;
                } else if (!field->placeholderText().isEmpty()) {
                    // The empty field's cursor stands where its text starts, as far from its
                    // edge as the text may come to the other.
                    const int x = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
                    // Taking the nearer edge makes this work for text aligned to either side. In a
                    // field 100 wide, a cursor at x 8 or at x 92 gives an inset of 8 both times,
                    // which leaves 84 for the placeholder.
                    const int inset = std::min(x, field->width() - x);
                    EXPECT_LE(field->fontMetrics().horizontalAdvance(field->placeholderText()),
                              field->width() - 2 * inset)
                        << what << " " << field->placeholderText().toStdString();
                }
            }
        }
    }
    QStringList chipNames() const
    {
        QStringList names;
        // A column without this section gives an empty list, the same answer as a section without
        // chips. The 16 characters dropped below are the length of "metadata-toggle-", so
        // "metadata-toggle-lens" becomes "lens".
        if (auto* section = inspector->stack()->section("display-info"))
            for (auto* chip : section->findChildren<QAbstractButton*>())
                if (chip->objectName().startsWith("metadata-toggle-")) names.append(chip->objectName().mid(16));
        return names;
    }
};

TEST_F(InspectorTest, EachPresetShowsItsSectionsInOrder)
{
    // The short names stand for full section keys. A part before the slash names the editor that
    // supplies the section, and the key has to be written with it.
    const QString di = "display-info", sig = "signature", copy = "copy-editor/copy", pic = "picture",
                  color = "style-editor/style-color", ratio = "ratio", adv = "advanced";
    const auto keys = [](std::initializer_list<QString> list) { return QStringList(list).join(' '); };
    // Each row gives the complete column from top to bottom, so a section that is added, lost or
    // moved fails the row of its preset.
    const std::vector<std::pair<FramePreset, QString>> cases{
        {FramePreset::original, keys({di, ratio, adv})},
        {FramePreset::border, keys({di, pic, ratio, adv})},
        {FramePreset::sequence, keys({di, pic, ratio, adv})},
        {FramePreset::galleryLabel, keys({di, sig, pic, ratio, adv})},
        {FramePreset::info, keys({di, sig, copy, color, ratio, adv})},
        {FramePreset::single, keys({di, copy, pic, color, ratio, adv})},
        {FramePreset::double_, keys({di, copy, pic, color, ratio, adv})},
        {FramePreset::shotLine, keys({di, copy, pic, color, ratio, adv})},
        {FramePreset::shotStack, keys({di, copy, pic, color, ratio, adv})},
        {FramePreset::film, keys({di, sig, color, ratio, adv})},
        {FramePreset::filmGlow, keys({di, sig, color, "style-editor/style-glow", ratio, adv})},
        {FramePreset::filmBorder, keys({di, copy, pic, color, ratio, adv})},
        {FramePreset::dataBar, keys({di, pic, color, ratio, adv})},
        {FramePreset::metadataBar, keys({di, pic, color, ratio, adv})},
        {FramePreset::captionLine, keys({di, copy, pic, color, ratio, adv})},
        {FramePreset::captionStack, keys({di, copy, pic, color, ratio, adv})},
        {FramePreset::poster, keys({di, copy, color, ratio, adv})},
        {FramePreset::editorialNote, keys({di, copy, color, ratio, adv})},
        {FramePreset::cinema, keys({di, adv})},
        {FramePreset::filmRecord, keys({di, copy, pic, color, ratio, adv})},
        {FramePreset::nightSky, keys({di, copy, color, ratio, adv})},
        {FramePreset::lunarSilver, keys({di, copy, color, ratio, adv})},
        {FramePreset::nocturne, keys({di, color, ratio, adv})},
        {FramePreset::darkroomTimestamp,
         keys({di, copy, "copy-editor/copy-position", color, "style-editor/style-glow", ratio, adv})},
        {FramePreset::filmEdge, keys({di, "copy-editor/copy", "style-editor/style-film", ratio, adv})},
        {FramePreset::overlayMark, keys({di, copy, color, "style-editor/style-shadow", ratio, adv})},
        {FramePreset::exhibitCaption, keys({di, copy, pic, color, "style-editor/style-hairline", ratio, adv})},
        {FramePreset::slideMount,
         keys({di, copy, "style-editor/style-backdrop", "style-editor/style-mount", ratio, adv})},
        {FramePreset::blurBackdrop,
         keys({di, copy, "style-editor/style-backdrop", color, "style-editor/style-photo", ratio, adv})},
    };
    // Ties the table to the list of presets: a preset added there fails here until it has a row of
    // its own.
    ASSERT_EQ(cases.size(), framemodel::kAllFramePresets.size());
    for (const auto& [preset, expected] : cases) {
        // The same inspector goes from preset to preset, so a section left over from the one
        // before would show up in the comparison as well.
        choose(preset);
        EXPECT_EQ(sectionKeys(), expected) << framemodel::rawValueOf(preset).toStdString();
    }
}

TEST_F(InspectorTest, TheDisplayInfoRowsFollowTheTemplatesFields)
{
    // `chips` lists the names without their prefix, in the order the buttons are found, and is
    // empty for a template with no chips. `dateRow` and `footer` say whether the date format row
    // and a footer text are expected.
    struct Case {
        FramePreset preset;
        const char* chips;
        bool dateRow;
        bool footer;
    };
    // The date format row goes with the date chip except in darkroomTimestamp, which has the row
    // without any chips. The two templates without chips are the ones that carry a footer text.
    const Case cases[] = {
        {FramePreset::info, "maker model lens exposure date location logo", true, false},
        {FramePreset::single, "maker model lens exposure date location", true, false},
        {FramePreset::galleryLabel, "maker model exposure date location", true, false},
        {FramePreset::shotLine, "maker model lens exposure location", false, false},
        {FramePreset::filmRecord, "maker model lens", false, false},
        {FramePreset::filmEdge, "exposure date", true, false},
        {FramePreset::poster, "date location", true, false},
        {FramePreset::cinema, "location", false, false},
        {FramePreset::darkroomTimestamp, "", true, true},
        {FramePreset::slideMount, "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(framemodel::rawValueOf(c.preset).toStdString());
        choose(c.preset);
        EXPECT_EQ(chipNames().join(' '), QString::fromLatin1(c.chips));
        EXPECT_EQ(find<QWidget>("metadata-date-format") != nullptr, c.dateRow);
        // The way into the overrides is expected for each of these templates, even those with no
        // chips.
        EXPECT_NE(find<QWidget>("open-exif-overrides"), nullptr);
        EXPECT_EQ(inspector->stack()->section("display-info")->footer().isEmpty(), !c.footer);
    }
}

TEST_F(InspectorTest, ChipsAndTheLogoSwitchWriteTheConfiguration)
{
    choose(FramePreset::info);
    // The click below turns the lens off, so this relies on the configuration starting with the
    // lens shown.
    auto* lens = find<QAbstractButton>("metadata-toggle-lens");
    ASSERT_NE(lens, nullptr);
    QTest::mouseClick(lens, Qt::LeftButton);
    EXPECT_FALSE(session->configuration().showsLensModel);
    auto* logo = find<QAbstractButton>("metadata-toggle-logo");
    EXPECT_TRUE(logo->isChecked()); // absent reads on
    QTest::mouseClick(logo, Qt::LeftButton);
    // The field is an optional, and comparing it with false holds just for a stored false. An
    // absent value would fail here, although it is absence that reads as on.
    EXPECT_EQ(session->configuration().showsMakerLogo, false);
    // The same button is clicked again after this, so the chip has to survive a rebuild for an
    // unchanged preset.
    settle();
    QTest::mouseClick(logo, Qt::LeftButton);
    EXPECT_EQ(session->configuration().showsMakerLogo, std::nullopt); // never an explicit true
}

TEST_F(InspectorTest, SignatureAndCaptionBindings)
{
    // The bindings are used directly on the session, with no widget in between, so this covers
    // what they store and not how a field calls them.
    auto signature = inspector::signatureBinding(session.get());
    // Two spaces are kept as typed; the empty string below is what clears the signature to absent.
    // Trimming here would lose a space typed before a word.
    signature.set(QStringLiteral("  "));
    EXPECT_EQ(session->configuration().signature, "  ");
    signature.set(QString());
    EXPECT_EQ(session->configuration().signature, std::nullopt);

    session->editSequence([](auto& s) { s.captions.clear(); });
    // Writing at index 2 of an empty list fills the places before it with empty captions, giving
    // three entries. Reading index 5 of those three gives an empty text and must not reach past
    // the end.
    inspector::captionBinding(session.get(), 2).set(QStringLiteral("c"));
    EXPECT_EQ(session->sequence().captions, QStringList({"", "", "c"}));
    EXPECT_EQ(inspector::captionBinding(session.get(), 5).get(), QString());
}

TEST_F(InspectorTest, WidthsShowInPercentOfTheCanvasInTheAdvancedEditor)
{
    choose(FramePreset::info);
    // Without this the advanced sections do not exist and the lookup below finds nothing.
    session->setShowsAdvanced(true);
    session->editConfiguration([](auto& c) {
        // The canvas is 4096 across for these widths: 204.8 / 4096 is 5 percent. The bottom value
        // is 100 percent, far above the 30 at which the row stops.
        c.optionsByPreset[FramePreset::info].paddingTop = 204.8;
        c.optionsByPreset[FramePreset::info].paddingBottom = 4096;
    });
    settle();
    auto* margins = inspector->stack()->section("advanced-editor/advanced-margins");
    ASSERT_NE(margins, nullptr);
    // The rows are told apart by position: the first is the top margin and the second the bottom
    // one.
    auto rows = margins->findChildren<ui::SliderRow*>();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0]->numberField()->field()->text(), "5");
    EXPECT_EQ(rows[1]->numberField()->field()->text(), "30");
    EXPECT_EQ(session->configuration().currentOptions().paddingBottom, 4096); // shown, not written
    QLineEdit* top = rows[0]->numberField()->field();
    top->setText("12.5");
    // setText() clears the modified flag, so it has to be set afterwards for the field to look
    // typed in. The signal is then emitted by hand, as leaving the field would do it.
    top->setModified(true);
    Q_EMIT top->editingFinished();
    // The way back uses the same scale: 12.5 percent of 4096 is 512.
    EXPECT_DOUBLE_EQ(session->configuration().currentOptions().paddingTop, 512);
}

// The inspector pane is 292 to 320 wide: at its narrowest, with the scroll bar showing, no row
// may reach past the visible column in any preset, plain or with its advanced editor, in either
// language. A row's title keeps its whole text ("Imprint Colour" read "Imprint Colou"); a colour
// code gives way but shows its end (the paper's code lost its last digit); a placeholder is never
// cut.
TEST_F(InspectorTest, AtTheNarrowestPaneNothingIsCutOff)
{
    constexpr int kNarrowestPane = 292;
    // A fixed size stands in for the pane the window would give. The small height matters as much
    // as the width, because the scroll bar takes its room from the rows.
    inspector->resize(kNarrowestPane, 280); // short enough for every preset to scroll
    // expectNothingCutOff() skips widgets that are not visible, so the inspector has to be on
    // screen before the first measurement.
    inspector->show();
    for (const l10n::AppLanguage language : {l10n::AppLanguage::english, l10n::AppLanguage::simplifiedChinese}) {
        // The language is changed on a living inspector, so the texts made for the previous
        // language have to be replaced as the loop goes on.
        session->stores().preferences.language.set(language);
        for (const bool advanced : {false, true}) {
            session->setShowsAdvanced(advanced);
            for (const FramePreset preset : framemodel::allCasesOf<FramePreset>()) {
                choose(preset);
                // The refresh() at the end of choose() can leave layout work in the event queue.
                // The widths are final once that has run.
                processEvents();
                const std::string where = l10n::rawValueOf(language).toStdString() + " " +
                    framemodel::rawValueOf(preset).toStdString() + (advanced ? " advanced" : "");
                // Stops the test if a column does not scroll: its rows would then be measured
                // against a wider viewport than the one this test is about.
                ASSERT_TRUE(inspector->scrollArea()->verticalScrollBar()->isVisible()) << where;
                expectNothingCutOff(where);
            }
        }
    }
}

// The magazine inspector stands in the column as one tall row whose height changes with its
// tab: the column scrolls through it instead of squeezing it into the pane.
TEST_F(InspectorTest, ATallMagazineInspectorScrollsInsteadOfBeingSqueezed)
{
    // A QPointer becomes null when its widget is deleted, so the check below also fails if the
    // view was made and then thrown away.
    QPointer<QWidget> tall;
    FramingInspector::Hooks hooks;
    // The hook makes the widget and hands it over by plain pointer. The inner tab is remembered
    // because its height is what the test changes later.
    hooks.magazineInspector = [&tall](std::shared_ptr<FramingSession>) -> QWidget* {
        auto* view = new QWidget;
        auto* column = new QVBoxLayout(view);
        auto* tab = new QWidget(view);
        tab->setMinimumHeight(300); // the first tab
        column->addWidget(tab);
        tall = tab;
        return view;
    };
    FramingInspector magazine(session, hooks);
    magazine.resize(292, 700);
    magazine.show();
    // The hook is given to this second inspector and not to the fixture's, though both follow the
    // same session.
    session->setMode(EditorMode::magazine);
    processEvents();
    magazine.refresh();
    processEvents();
    ASSERT_NE(tall, nullptr);
    tall->setMinimumHeight(1200); // a taller tab chosen
    QWidget* column = magazine.scrollArea()->widget();
    // The new minimum height reaches the column through posted layout events, hence the wait. The
    // column has to be taller than the tab alone, since the layout's margins around it count too.
    EXPECT_TRUE(QTest::qWaitFor([&] { return column->height() > 1200; }, 2000)) << column->height();
    // A tall column is not enough: the tab itself must have got its full height.
    EXPECT_GE(tall->height(), 1200);
}

TEST_F(InspectorTest, TheEditorsLeaveAndComeBackFresh)
{
    choose(FramePreset::single);
    // The advanced editor does not exist, rather than being hidden, until the session asks for it.
    EXPECT_EQ(inspector->advancedEditor(), nullptr);
    session->setShowsAdvanced(true);
    settle();
    ASSERT_NE(inspector->advancedEditor(), nullptr);
    EXPECT_TRUE(inspector->advancedEditor()->flags().flattensAdvanced);
    EXPECT_FALSE(inspector->copyEditor()->flags().showsSignature);
    EXPECT_FALSE(inspector->styleEditor()->flags().showsBackgroundColor); // the picture section shows the paper
    choose(FramePreset::slideMount);
    // slideMount has no picture section, so here the style editor has to offer the background
    // colour itself.
    EXPECT_TRUE(inspector->styleEditor()->flags().showsBackgroundColor);
    session->setMode(EditorMode::magazine);
    settle();
    // Leaving frame mode takes the editors away altogether. A pointer to one of them must not be
    // kept across a change of mode.
    EXPECT_EQ(inspector->copyEditor(), nullptr);
    EXPECT_EQ(sectionKeys(), "");
}

// The keys of the column's sections, rows and footer views as they stand on screen.
QStringList columnKeys(const FramingInspector& shown)
{
    QStringList keys;
    for (auto* section : shown.stack()->sections()) {
        keys.append(section->objectName());
        // Rows carry their section's name, so the same row key in two sections stays distinct. A
        // section gives its own name, then "name/row" for each row, then "name/footer:view" if it
        // has a footer view, from top to bottom.
        for (const QString& row : section->rows()->keys()) keys.append(section->objectName() + '/' + row);
        if (QWidget* footer = section->footerView()) keys.append(section->objectName() + "/footer:" + footer->objectName());
    }
    return keys;
}

// Runs turns of the event loop until the column shows `all`; each distinct state on the way.
std::vector<QStringList> growthOf(const FramingInspector& filling, const QStringList& all)
{
    // The first entry is the state before any turn has run, which may be empty.
    std::vector<QStringList> steps{columnKeys(filling)};
    // The limit of 200 turns keeps a column that never fills from hanging the test. The last entry
    // is then not `all`, so callers have to compare it themselves.
    for (int turn = 0; turn < 200 && steps.back() != all; ++turn) {
        QCoreApplication::processEvents();
        // A turn that changes nothing is not recorded, so the number of steps is at most the
        // number of turns plus one.
        if (columnKeys(filling) != steps.back()) steps.push_back(columnKeys(filling));
    }
    return steps;
}

TEST_F(InspectorTest, UnderATurnBudgetTheColumnFillsTopDownToTheSameRows)
{
    choose(FramePreset::single);
    // The fixture's inspector has no budget and has just been refreshed, so it serves as the
    // complete column to compare with.
    const QStringList all = columnKeys(*inspector);
    FramingInspector::Hooks hooks;
    constexpr int kWidgetsPerTurn = 3;
    // The hook returns a new budget on every call, so the count starts again at three instead of
    // running out for good.
    hooks.turnBudget = [] { return inspector::CreationBudget::counted(kWidgetsPerTurn); };
    FramingInspector filling(session, hooks);
    // It comes up with its header and an empty column.
    EXPECT_TRUE(columnKeys(filling).isEmpty());
    EXPECT_FALSE(filling.header()->findChildren<QLabel*>().isEmpty());

    // No refresh() is called on this inspector, since that would fill the column at once and leave
    // no steps to look at.
    const std::vector<QStringList> steps = growthOf(filling, all);
    ASSERT_EQ(steps.back(), all);
    EXPECT_GE(steps.size(), 5u);
    // Each turn adds a few widgets below those already made, so nothing in view moves.
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_LE(steps[i].size() - steps[i - 1].size(), std::size_t(kWidgetsPerTurn));
    // Every state has to be the beginning of the full list. With rows A B C D, the state A B
    // passes, while A C means that a row was later inserted above one already in view.
    for (const QStringList& step : steps)
        EXPECT_EQ(step.join(' ').toStdString(), all.mid(0, step.size()).join(' ').toStdString());

    // Once filled, a change makes what it adds at once, as the column made at once does.
    session->setOutputsSequence(true);
    // settle() refreshes the fixture's inspector alone. The other one gets nothing but the events
    // run here, and still has to match straight away.
    settle();
    EXPECT_EQ(columnKeys(filling), columnKeys(*inspector));

    // refresh() makes the rows still waiting at once.
    FramingInspector refreshed(session, hooks);
    // Called before any turn of the event loop, so every row compared below comes from this call
    // in spite of the budget.
    refreshed.refresh();
    EXPECT_EQ(columnKeys(refreshed), columnKeys(*inspector));
}

// The window's pixels after the column fills over turns and its sections come and go (one added
// between others, rows added to one in the middle, one taken away) are those of a fresh render:
// the column and its containers repaint only what changed, and nothing that changed is missed.
TEST_F(InspectorTest, AfterRowsComeOverTurnsTheWindowShowsWhatAFreshRenderShows)
{
    choose(FramePreset::film);
    FramingInspector::Hooks hooks;
    hooks.turnBudget = [] { return inspector::CreationBudget::counted(2); };
    QWidget window;
    window.resize(300, 1400);
    auto* layout = new QVBoxLayout(&window);
    // Without margins the inspector covers the whole window, so the images compared below hold
    // nothing else.
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout makes the window its parent, and the window deletes it at the end of the test.
    auto* filling = new FramingInspector(session, hooks);
    layout->addWidget(filling);
    window.show();
    // The comparison reads pixels from the screen, and there are none to read before the window is
    // exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // grabWindow() takes what the screen already shows, while the grab() used below paints the
    // widgets anew. A region that should have been repainted and was not differs between the two.
    const auto shown = [&window] { return window.windowHandle()->screen()->grabWindow(window.winId()).toImage(); };
    // Once the column is filled and painted: whether what shows is what a fresh render paints.
    const auto showsAFreshRender = [&] {
        // This also runs the turns that fill the column. It is an EXPECT because an ASSERT cannot
        // return from a lambda that gives back a value.
        EXPECT_EQ(growthOf(*filling, columnKeys(*inspector)).back(), columnKeys(*inspector));
        borealith::testing::deliverPendingPaints();
        // Both images are brought to one format, as images that differ just in pixel format would
        // not compare equal.
        const QImage painted = shown().convertToFormat(QImage::Format_RGB32);
        return painted == window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };

    EXPECT_TRUE(showsAFreshRender()) << "filled over turns";
    // The picture section comes between the signature's and the colour's, then the copy section
    // above it, then both go.
    for (FramePreset preset : {FramePreset::border, FramePreset::single, FramePreset::film}) {
        // choose() refreshes the fixture's inspector, which is the model to reach. The one in the
        // window follows over its own turns, so the repainting of a partly filled column is
        // covered too.
        choose(preset);
        EXPECT_TRUE(showsAFreshRender()) << framemodel::rawValueOf(preset).toStdString();
    }
    session->setOutputsSequence(true);
    settle();
    EXPECT_TRUE(showsAFreshRender()) << "sequence rows";
}

// Rows that wait are not made however many turns pass (the first turn's are, before anything
// waits), and come, in the same order, once they may.
TEST_F(InspectorTest, RowsThatWaitAreMadeOnceTheyMay)
{
    choose(FramePreset::single);
    const QStringList all = columnKeys(*inspector);
    // The hook below captures both variables by reference, so they are declared before the
    // inspector and outlive it.
    bool waiting = true;
    int asks = 0;
    FramingInspector::Hooks hooks;
    hooks.turnBudget = [] { return inspector::CreationBudget::counted(3); };
    // The first ask finds the count at 0 and answers no, which lets the first turn make its rows.
    // From the second ask on the answer is whatever `waiting` says.
    hooks.rowsWait = [&waiting, &asks] { return asks++ > 0 && waiting; };
    FramingInspector filling(session, hooks);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !columnKeys(filling).isEmpty(); }, 1000)); // the first turn's
    const QStringList first = columnKeys(filling);
    // Makes sure that rows are still missing; if the first turn had made them all, the waiting
    // below would prove nothing.
    ASSERT_NE(first, all);

    const int asked = asks;
    // Counting asks rather than milliseconds shows that the inspector really tried again. If it
    // had asked twice so far, this waits for the seventh ask.
    ASSERT_TRUE(QTest::qWaitFor([&] { return asks >= asked + 5; }, 5000)); // several of the waiting rows' asks
    EXPECT_EQ(columnKeys(filling), first);

    // Nothing tells the inspector about the change and no refresh() follows: it has to find out by
    // asking again.
    waiting = false;
    EXPECT_TRUE(waitUntil([&] { return columnKeys(filling) == all; }));
}

// Every font the column and its bars show is one the window loads ahead (FontWarmUp).
TEST_F(InspectorTest, TheFontsListedForTheWarmUpAreAllItsWidgetsUse)
{
    // Sequence output and the advanced editor are both on, so that their rows are among the
    // widgets checked for each preset.
    session->setOutputsSequence(true);
    session->setShowsAdvanced(true);
    for (FramePreset preset : {FramePreset::info, FramePreset::single, FramePreset::border, FramePreset::slideMount,
                               FramePreset::galleryLabel, FramePreset::blurBackdrop, FramePreset::darkroomTimestamp}) {
        choose(preset);
        // Comparing joined names with an empty text, instead of checking for emptiness, puts the
        // missing fonts into the failure message.
        EXPECT_EQ(borealith::testing::fontsMissingFrom(*inspector, FramingInspector::fonts()).join("; ").toStdString(),
                  "")
            << framemodel::rawValueOf(preset).toStdString();
    }
}

TEST_F(InspectorTest, AnEndedSessionsInspectorNoLongerRebuilds)
{
    const QString frameKeys = sectionKeys();
    session->setMode(EditorMode::magazine);
    // Events are run without settle() on purpose. Its refresh() would rebuild the column by itself
    // and hide whether the inspector follows the session.
    processEvents();
    EXPECT_NE(sectionKeys(), frameKeys);
    session->setMode(EditorMode::frame);
    processEvents();
    // Proves that a change of mode does rebuild the column while the session lives. Without this
    // the last check would also pass for an inspector that never rebuilds.
    ASSERT_EQ(sectionKeys(), frameKeys);

    session->end(); // the shell deletes the inspector later
    // The same change as above, this time on an ended session, has to leave the frame sections
    // standing.
    session->setMode(EditorMode::magazine);
    processEvents();
    EXPECT_EQ(sectionKeys(), frameKeys);
}

TEST_F(InspectorTest, EditsScheduleADraftAndOneUndoStep)
{
    auto undo = std::make_shared<UndoManager>();
    inspector->setUndoManager(undo);
    inspector->show();
    settle();
    // Both edits come before the clock moves, so they fall into one burst and make one undo step
    // between them, not two.
    session->editConfiguration([](auto& c) { c.showsDate = !c.showsDate; });
    session->editConfiguration([](auto& c) { c.showsExposure = !c.showsExposure; });
    processEvents();
    // The fixture's clock is moved on by hand, so the delayed work comes due without the test
    // waiting a real second.
    clock.advance(platform::seconds(1));
    processEvents();
    EXPECT_EQ(undo->undoCount(), 1);
    // The draft is kept under the id of a photo, here the session's first.
    EXPECT_TRUE(recipes.studioDraft(photos[0].id).has_value());
}

TEST_F(InspectorTest, AChangedExportSettingIsSavedWithTheDraft)
{
    settle();
    // This is a copy, so changing it does nothing until the whole set is handed back through
    // setExportSettings().
    auto settings = session->exportSettings();
    settings.format = framemodel::ExportFormat::png;
    session->setExportSettings(settings);
    processEvents();
    clock.advance(platform::seconds(1));
    const auto draft = recipes.studioDraft(photos[0].id);
    // An ASSERT, because the next line reads through the optional.
    ASSERT_TRUE(draft.has_value());
    EXPECT_EQ(draft->export_.format, framemodel::ExportFormat::png);
}

TEST_F(InspectorTest, ExportTextsSumUpWhatAnExportWrites)
{
    // The language is passed to these functions, so the texts do not depend on the session's own
    // preference.
    const auto language = l10n::AppLanguage::simplifiedChinese;
    auto settings = session->exportSettings();
    settings.format = framemodel::ExportFormat::jpeg;
    // A long edge with a name of its own shows both the name and the pixels.
    settings.longEdge = 3840;
    settings.metadataPolicy = framemodel::MetadataExportPolicy::removeLocation;
    session->setExportSettings(settings);
    session->editConfiguration([](auto& c) {
        c.preset = FramePreset::info;
        c.ratio = framemodel::AspectRatioOption::original;
    });
    EXPECT_EQ(inspector::exportMenuTitle(*session, language), "屏幕 4K · JPEG · 3840 px");
    // Zero stands for the original size, and the title then has no pixel part.
    settings.longEdge = 0;
    session->setExportSettings(settings);
    EXPECT_EQ(inspector::exportMenuTitle(*session, language), "原尺寸 · JPEG");
    // A value of -1 hands the choice to customLongEdge. The 100 set there is below the smallest
    // size offered, so the title says 512.
    settings.longEdge = -1;
    settings.customLongEdge = 100;
    session->setExportSettings(settings);
    EXPECT_EQ(inspector::exportMenuTitle(*session, language), "自定 · JPEG · 512 px");
    EXPECT_TRUE(inspector::outputSummary(*session, language).endsWith("保留 EXIF，去掉位置"));

    auto batch = makeBatchSession();
    batch->setOutputsSequence(true);
    batch->editSequence([](auto& s) { s.pieceCount = framemodel::SequencePieceCount::four; });
    // Just the first two parts between the separators are compared: the number of photos and the
    // cards per photo. What follows them is left open.
    EXPECT_EQ(inspector::outputSummary(*batch, language).section(" · ", 0, 1), "3 张 · 每张照片 4 张卡片");
    EXPECT_TRUE(inspector::exportMenuTitle(*batch, language).endsWith(" · 连续图组"));
    EXPECT_EQ(inspector::exportButtonTitle(*batch, language), "应用到 3 张并导出…");
}

TEST_F(InspectorTest, TheExportMenuPicksFormatLongEdgeAndOutputEachTimeItOpens)
{
    settle();
    // The menu is never popped up. rebuildMenu() stands for opening it, and the items are
    // triggered directly.
    QMenu* menu = inspector->exportSection()->menu();
    inspector->exportSection()->rebuildMenu();
    inspector->exportSection()->rebuildMenu(); // opened twice: still one picker of each
    // No turn of the event loop lies between the rebuilds and this search, so pickers left over
    // for a deferred deletion would be counted here. The old ones have to be gone at once.
    const auto pickers = menu->findChildren<QMenu*>();
    QStringList names;
    for (QMenu* picker : pickers) names.append(picker->objectName());
    EXPECT_EQ(names.join(' '), "export-format-picker export-long-edge-picker output-sequence-toggle");
    // Hides the fixture's choose() inside this test. Items are found by the text they show, which
    // ties the names below to the session's language.
    const auto choose = [menu](const QString& picker, const QString& item) {
        for (QAction* action : menu->findChild<QMenu*>(picker)->actions())
            if (action->text() == item) return action->trigger();
        // Reached just when no item matched, because a match returns from the loop. A renamed item
        // is thus reported and not silently passed over.
        ADD_FAILURE() << item.toStdString();
    };
    choose("export-format-picker", "TIFF");
    EXPECT_EQ(session->exportSettings().format, framemodel::ExportFormat::tiff);
    choose("export-long-edge-picker", "2048 px");
    EXPECT_EQ(session->exportSettings().longEdge, 2048);
    choose("output-sequence-toggle", "连续图组");
    EXPECT_TRUE(session->outputsSequence());
}

TEST_F(InspectorTest, TheVariantPickerShowsTheFamilysVariantsAndAppliesTheChosenOne)
{
    choose(FramePreset::filmGlow);
    auto* picker = inspector->header()->variantPicker();
    // The inspector is never shown in this test, so isVisible() would be false in any case.
    // isVisibleTo() tells whether the picker would show along with the inspector.
    EXPECT_TRUE(picker->isVisibleTo(inspector.get()));
    // The selection is the preset's own number and not the position of its segment.
    EXPECT_EQ(picker->selection(), int(FramePreset::filmGlow));
    auto segments = picker->findChildren<QAbstractButton*>();
    ASSERT_EQ(segments.size(), 2);
    QTest::mouseClick(segments[0], Qt::LeftButton);
    EXPECT_EQ(session->configuration().preset, FramePreset::film);
    choose(FramePreset::original); // a family of one variant
    // The picker is hidden and not deleted for a family of one, so the header's pointer stays good
    // from preset to preset.
    EXPECT_FALSE(picker->isVisibleTo(inspector.get()));
}

TEST_F(InspectorTest, TypingInATemplateLineKeepsTheFieldAndItsCursorThroughRebuilds)
{
    choose(FramePreset::info);
    inspector->show();
    auto* field = find<QPlainTextEdit>("template-text-相机行");
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTextCursor cursor = field->textCursor();
    // The cursor goes behind the opening brace, away from both ends. A rebuild that put it at the
    // start or the end would then be noticed.
    cursor.setPosition(1);
    field->setTextCursor(cursor);
    QTest::keyClicks(field, QStringLiteral("X"));
    // Return must not add a line break: the text expected below has just the X, and the cursor
    // stands at 2, right behind it.
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    // Comparing the pointers shows that the rebuild kept the very same widget. A new field with
    // the same text would have lost the focus and the cursor.
    EXPECT_EQ(find<QPlainTextEdit>("template-text-相机行"), field);
    // The X lands after the first character and the rest stays as it was. A line "{LENS}", for
    // example, would become "{XLENS}".
    EXPECT_EQ(session->configuration().currentOptions().template2,
              "{X" + Options::defaults(FramePreset::info).template2.mid(1));
    EXPECT_EQ(field->textCursor().position(), 2);
    // A change underneath (undo, another window) shows at once.
    session->editConfiguration(
        [](auto& c) { c.optionsByPreset[FramePreset::info].template2 = QStringLiteral("{LENS}"); });
    settle();
    // Keeping the field must not mean keeping its text: a value changed elsewhere replaces what
    // was typed.
    EXPECT_EQ(field->toPlainText(), "{LENS}");
}

TEST_F(InspectorTest, TheRatioPickerListsTheRatiosByTheirTitles)
{
    choose(FramePreset::single);
    auto* picker = find<QComboBox>("framing-ratio-picker");
    ASSERT_NE(picker, nullptr);
    QStringList titles;
    // A separator counts as an item with an empty text, so each one shows up as a double bar in
    // the joined titles.
    for (int i = 0; i < picker->count(); ++i) titles.append(picker->itemText(i));
    EXPECT_EQ(titles.join('|'),
              "原始|4:5 帖子|3:4|1:1 方形|5:4|4:3|3:2|16:9|2.35:1 电影|9:16 故事||"
              "2:3 打印|5:7 打印|8×10 打印|A 系列（1:√2）||自定义…");
}

TEST_F(InspectorTest, TheTokenChipsAreTheFooterOfTheCopySection)
{
    for (FramePreset preset : {FramePreset::info, FramePreset::single, FramePreset::double_, FramePreset::filmBorder,
                               FramePreset::poster, FramePreset::blurBackdrop}) {
        choose(preset);
        auto* copy = inspector->stack()->section("copy-editor/copy");
        ASSERT_NE(copy, nullptr);
        ASSERT_NE(copy->footerView(), nullptr) << framemodel::rawValueOf(preset).toStdString();
        // The footer view could exist and hold something else, so one of the token chips is looked
        // up inside it.
        EXPECT_NE(copy->footerView()->findChild<QWidget*>("template-token-TAKEN_AT"), nullptr);
        // Guards against the chips standing in the column twice, once as a row and once as the
        // footer.
        EXPECT_FALSE(copy->rows()->keys().contains("tokens"));
    }
    choose(FramePreset::overlayMark); // same rows as the blur backdrop, a help text instead
    EXPECT_EQ(inspector->stack()->section("copy-editor/copy")->footerView(), nullptr);
}

TEST_F(InspectorTest, TheRatioSectionFollowsTheFilmEdgeBackground)
{
    choose(FramePreset::filmEdge);
    // A custom ratio is chosen on purpose, as it would call for more rows than the picker. With
    // the film edge background off, the picker is to stand alone and disabled.
    session->editConfiguration([](auto& c) {
        c.ratio = framemodel::AspectRatioOption::custom;
        c.optionsByPreset[FramePreset::filmEdge].filmEdgeShowsBackground = false;
    });
    settle();
    auto* ratio = inspector->stack()->section("ratio");
    EXPECT_FALSE(find<QWidget>("framing-ratio-picker")->isEnabled());
    EXPECT_EQ(ratio->rows()->keys().join(' '), "picker:比例");
    EXPECT_EQ(ratio->footer(), "关闭片边背景后画面只剩胶片条，比例不起作用。");
    // The background option is stored for filmEdge alone, so it is still off here but has no say
    // over the new preset. The footer goes over to the note on print ratios.
    session->editConfiguration([](auto& c) {
        c.preset = FramePreset::single;
        c.ratio = framemodel::AspectRatioOption::print57;
    });
    settle();
    EXPECT_EQ(inspector->stack()->section("ratio")->footer(), "打印比例随照片横竖自动旋转。");
}

} // namespace
} // namespace borealith::framing::testing
