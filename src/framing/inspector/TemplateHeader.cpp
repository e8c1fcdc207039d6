/*
 * Builds the header's widgets once and fills them from the session on each refresh. The
 * constructor sets fonts, sizes, styles and connections, while the texts wait for refresh, which
 * has to run before the header shows anything useful. Refresh also stores the context, and the
 * menu and button handlers read that stored copy when they fire, so they follow the latest refresh
 * without being connected again. The variant picker works differently: its binding holds the
 * session pointer and reads and applies presets on the session directly.
 */
#include "framing/inspector/TemplateHeader.h"

#include "framemodel/FrameTemplateFamily.h"
#include "framing/inspector/ChoiceControls.h"
#include "ui/look/InspectorStyle.h"
#include "ui/look/FollowAppearance.h"
#include "ui/look/Fonts.h"
#include "ui/controls/KeptTextLabel.h"
#include "ui/controls/SegmentedPicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace borealith::framing::inspector {

using framemodel::FramePreset;

namespace {

// The recipes button's rounded fill, with its text `padding` in from either side.
QString chipStyle(const QWidget* widget, int padding = 8)
{
    // The colour is worked out for this widget and written into the style as plain numbers, so the
    // text does not follow a later change of appearance and has to be built again.
    const QColor fill = ui::InspectorStyle::primaryFill(widget, 0.07);
    return QStringLiteral("background: rgba(%1,%2,%3,%4); border: none; border-radius: 6px; padding: 0 %5px;")
        .arg(fill.red())
        .arg(fill.green())
        .arg(fill.blue())
        .arg(fill.alpha())
        .arg(padding);
}

} // namespace

// Members are initialised in the order the class declares them. m_more has to stay before m_menu
// there, because the menu takes the button as its parent.
TemplateHeader::TemplateHeader(QWidget* parent)
    : QWidget(parent),
      m_title(new ui::KeptTextLabel(this)),
      m_subtitle(new ui::KeptTextLabel(this)),
      m_recipes(new QPushButton(this)),
      m_more(new QToolButton(this)),
      m_menu(new QMenu(m_more)), // the menu's opener, where the keyboard goes back to
      m_variants(new ui::SegmentedPicker(24, this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    // One widget around both labels, so that refresh can give title and subtitle a single
    // accessible name.
    auto* titleBlock = new QWidget(this);
    titleBlock->setObjectName(QStringLiteral("framing-template-title"));
    auto* titleColumn = new QVBoxLayout(titleBlock);
    titleColumn->setContentsMargins(0, 0, 0, 0);
    titleColumn->setSpacing(1);
    m_title->setFont(ui::InspectorStyle::titleFont());
    m_subtitle->setFont(ui::Fonts::system(10.5));
    ui::InspectorStyle::setTextRole(m_subtitle, ui::InspectorStyle::TextRole::secondary);
    // Adding the labels to this layout makes titleBlock their parent in place of the header.
    // Refresh relies on that when it reaches the block through the title's parentWidget().
    titleColumn->addWidget(m_title);
    titleColumn->addWidget(m_subtitle);
    titleRow->addWidget(titleBlock, 1);
    titleBlock->lower(); // read first, as it stands first

    m_recipes->setObjectName(QStringLiteral("open-recipes"));
    m_recipes->setFont(ui::Fonts::system(11.5));
    m_recipes->setFixedHeight(22);
    m_recipes->setFlat(true);
    m_recipes->setCursor(Qt::PointingHandCursor);
    ui::followAppearance(m_recipes, [button = m_recipes] {
        ui::setStyleSheetIfChanged(button, QStringLiteral("QPushButton { %1 }").arg(chipStyle(button)));
    });
    titleRow->addWidget(m_recipes);

    m_more->setObjectName(QStringLiteral("framing-more"));
    m_more->setText(QStringLiteral("•••"));
    m_more->setFont(ui::Fonts::system(9, QFont::DemiBold));
    m_more->setFixedSize(26, 22);
    // The menu opens on the press itself; the button has no action of its own.
    m_more->setPopupMode(QToolButton::InstantPopup);
    ui::followAppearance(m_more, [button = m_more] {
        ui::setStyleSheetIfChanged(
            button,
            // The dots centred in the button's whole 26 pixels: a padding would cut them.
            QStringLiteral("QToolButton { %1 } QToolButton::menu-indicator { image: none; width: 0; }")
                .arg(chipStyle(button, 0)));
    });
    // setMenu does not take ownership; the menu is deleted with the button because the button is
    // its parent.
    m_more->setMenu(m_menu);
    titleRow->addWidget(m_more);
    column->addLayout(titleRow);

    // The window's own commands, so their keys and enabling are the menu bar's.
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        // Emptied at each opening, or the commands would be added again every time. Before the
        // first refresh the context has no fill function and the menu stays empty.
        m_menu->clear();
        if (m_context.fillCommandMenu)
            m_context.fillCommandMenu(m_menu,
                                      {QStringLiteral("copy-frame-settings"), QStringLiteral("paste-frame-settings")});
    });
    connect(m_recipes, &QPushButton::clicked, this, [this] {
        if (m_context.showRecipes) m_context.showRecipes();
    });

    m_variants->setObjectName(QStringLiteral("framing-variant-picker"));
    column->addWidget(m_variants);
}

void TemplateHeader::refresh(const InspectorContext& context)
{
    // Kept for the handlers connected in the constructor. The session is used right away without a
    // test, so the context must carry one.
    m_context = context;
    FramingSession* session = context.session;
    m_title->setText(context.tr(session->selectedItem().title()));
    // The count is worth telling from two photos on: with one the line is hidden and its text
    // emptied, with five it names the five.
    const qsizetype targets = session->targetIDs().size();
    m_subtitle->setVisible(targets >= 2);
    m_subtitle->setText(targets >= 2 ? l10n::AppL10n::format(L10N_KEY("应用到 %lld 张照片"), context.language, targets)
                                     : QString());
    m_title->parentWidget()->setAccessibleName(m_subtitle->isVisible() ? m_title->text() + ", " + m_subtitle->text()
                                                                       : m_title->text());

    // With no recipe stored the button offers to save the current settings as one; from the first
    // recipe on it shows how many there are.
    const qsizetype recipes = session->stores().recipes.recipes().size();
    m_recipes->setText(recipes > 0 ? l10n::AppL10n::format(L10N_KEY("配方（%lld）…"), context.language, recipes)
                                   : context.tr(L10N_KEY("存为配方…")));
    m_recipes->setAccessibleName(m_recipes->text());
    m_recipes->setToolTip(context.tr(L10N_KEY("把当前设置存为配方，或管理已存的配方")));
    m_more->setAccessibleName(context.tr(L10N_KEY("更多设置")));
    m_menu->setAccessibleName(m_more->accessibleName());
    m_more->setToolTip(context.tr(L10N_KEY("拷贝或粘贴边框设置")));

    const auto& family = framemodel::FrameTemplateFamily::family(context.preset());
    // Set before the early return below, so a picker left visible by a family with several
    // variants is hidden when the next family has just one.
    const bool showsVariants = session->mode() == framemodel::EditorMode::frame && family.variants.size() >= 2;
    m_variants->setVisible(showsVariants);
    // Hidden in the magazine, its texts still follow the language for when it shows again.
    if (family.variants.size() < 2) return;
    std::vector<ChoiceItem> options;
    // The preset's integer value serves as the choice's id; the binding below casts it back to a
    // preset.
    for (const auto& variant : family.variants) options.push_back({context.tr(variant.title), int(variant.preset)});
    m_variants->setAccessibleName(context.tr(L10N_KEY("样式")));
    showSegments(*m_variants, options,
                 {[session] {
                      // Read from the session at each call, so the picker shows the preset of the
                      // moment and not the one at the time of refresh.
                      const FramePreset preset = session->configuration().preset;
                      // The sequence preset is shown as the border variant.
                      return int(preset == FramePreset::sequence ? FramePreset::border : preset);
                  },
                  [session](int preset) { session->applyPreset(FramePreset(preset)); }});
}

} // namespace borealith::framing::inspector
