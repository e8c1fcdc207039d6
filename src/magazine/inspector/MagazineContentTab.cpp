/*
 * Builds the tab where a cover's text layers are chosen, edited, hidden, removed and reset.
 * Control handlers change a configuration or its selected layer and pass the result on through the
 * base class, while refresh() goes the other way and sets the controls from a configuration. The
 * two directions must not feed each other, so the handlers listen to signals that only the user
 * causes, or refresh() blocks the signal. The configuration decides which layer is selected; the
 * tab keeps no copy of it.
 */
#include "magazine/inspector/MagazineContentTab.h"

#include "l10n/AppL10n.h"
#include "framemodel/RawValue.h"
#include "magazine/MagazineEditing.h"
#include "ui/controls/KeptTextLabel.h"
#include "ui/controls/SectionCard.h"
#include "ui/look/Colors.h"
#include "ui/look/Fonts.h"
#include "ui/look/SymbolUse.h"
#include "ui/look/FollowAppearance.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace borealith::magazine {

using framemodel::MagazineConfiguration;
using framemodel::MagazineTextRole;

namespace {

constexpr double kRowSymbolSize = 12;
constexpr int kRowSymbolWidth = 20;
constexpr int kTextMinimumHeight = 76;

// The symbols of a layer row: its role's, the hidden-layer eye and the selected role's check mark.
ui::SymbolUse roleSymbol(MagazineTextRole role)
{
    // Only the badge has a symbol of its own; the other roles share the text symbol.
    return {role == MagazineTextRole::badge ? QStringLiteral("circlebadge") : QStringLiteral("textformat"),
            kRowSymbolSize, ui::Colors::label};
}

ui::SymbolUse hiddenMark()
{
    return {QStringLiteral("eye.slash"), kRowSymbolSize, ui::Colors::secondaryLabel};
}

ui::SymbolUse checkMark()
{
    return {QStringLiteral("checkmark"), kRowSymbolSize, ui::Colors::accent};
}

} // namespace

// One row of the layer list: the role's symbol and name, an eye when the layer is hidden and a
// check mark on the selected role. The whole row is the button.
class LayerRow final : public QPushButton {
public:
    LayerRow(MagazineTextRole role, const QString& name, QWidget* parent) : QPushButton(parent)
    {
        setFlat(true);
        // A click toggles a checkable button by itself, so clicking the selected row unchecks it
        // until present() sets the state again.
        setCheckable(true); // checked: the selected role, announced as such
        setAccessibleName(name);
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(26);
        auto* line = new QHBoxLayout(this);
        line->setContentsMargins(4, 2, 4, 2);
        auto* symbol = new QLabel(this);
        symbol->setFixedWidth(kRowSymbolWidth);
        symbol->setAlignment(Qt::AlignCenter);
        QLabel* title = new ui::KeptTextLabel(name, this);
        title->setFont(ui::Fonts::system(12));
        m_hidden = new QLabel(this);
        m_check = new QLabel(this);
        // The pixmaps are set only here, because their colours depend on the appearance. The
        // callback uses both member labels, so they are created before it is registered.
        ui::followAppearance(this, [this, symbol, role] {
            symbol->setPixmap(ui::pixmapFor(roleSymbol(role), this));
            m_hidden->setPixmap(ui::pixmapFor(hiddenMark(), this));
            m_check->setPixmap(ui::pixmapFor(checkMark(), this));
        });
        // Without this the labels would receive the mouse events lying over them; now a press
        // anywhere on the row reaches the button.
        for (QLabel* label : {symbol, title, m_hidden, m_check}) label->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(symbol);
        line->addWidget(title);
        line->addStretch(1);
        line->addWidget(m_hidden);
        line->addWidget(m_check);
    }

    void present(bool selected, bool hidden)
    {
        // Setting the state from code does not emit clicked(), so presenting a row never selects a
        // role.
        setChecked(selected);
        m_check->setVisible(selected);
        m_hidden->setVisible(hidden);
    }

    // Asks for the label's own flag. isVisible() would also be false while the tab or its window
    // is not shown, although the layer is hidden.
    bool showsHidden() const { return !m_hidden->isHidden(); }

private:
    QLabel* m_hidden = nullptr;
    QLabel* m_check = nullptr;
};

QList<ui::SymbolUse> MagazineContentTab::symbols()
{
    // Badge and title together cover both results of roleSymbol(). A symbol newly used in this tab
    // has to be added here as well.
    return {roleSymbol(MagazineTextRole::badge),
            roleSymbol(MagazineTextRole::title),
            hiddenMark(),
            checkMark(),
            symbolButtonUse(QStringLiteral("trash")),
            symbolButtonUse(QStringLiteral("arrow.uturn.backward")),
            symbolButtonUse(QStringLiteral("text.badge.checkmark"))};
}

MagazineContentTab::MagazineContentTab(MagazineInspectorSource source, l10n::AppLanguage language, QWidget* parent)
    : MagazineInspectorTab(std::move(source), language, parent)
{
    ui::SectionCard* layers = addSection(L10N_KEY("文字图层"));
    // Makes a row for every role the enumeration lists; layerRow() and showsHiddenMark() rely on
    // this when they look a role up without checking.
    for (MagazineTextRole role : framemodel::allCasesOf<MagazineTextRole>()) {
        auto* row = new LayerRow(role, text(MagazineEditing::roleDisplayName(role)), this);
        connect(row, &QPushButton::clicked, this, [this, role] { selectRole(role); });
        layers->addWidget(row);
        m_rows[role] = row;
    }

    // Starts without a title, since refresh() names the section after the selected role.
    m_editSection = addSectionTitled({});
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("magazine-layer-text"));
    m_text->setMinimumHeight(kTextMinimumHeight);
    m_text->setFont(ui::Fonts::system(13));
    // Tab moves on to the next control, so the keyboard can leave the field; a tab character
    // cannot be typed.
    m_text->setTabChangesFocus(true);
    // Unlike clicked(), textChanged() also fires when code sets the text, which is why refresh()
    // blocks it.
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        const QString typed = m_text->toPlainText();
        editSelectedLayer([&](framemodel::MagazineTextLayer& layer) { layer.text = typed; });
    });
    m_editSection->addWidget(m_text);

    m_visible = new QCheckBox(text(L10N_KEY("显示此图层")), this);
    m_visible->setAccessibleName(m_visible->text());
    // clicked() and not toggled(), so the setChecked() in refresh() writes nothing back. The box
    // states the opposite of the stored flag: ticked means isHidden is false.
    connect(m_visible, &QCheckBox::clicked, this, [this](bool shown) {
        editSelectedLayer([&](framemodel::MagazineTextLayer& layer) { layer.isHidden = !shown; });
    });
    m_editSection->addWidget(m_visible);

    m_delete = symbolButton(QStringLiteral("trash"), text(L10N_KEY("删除此元素")), this);
    connect(m_delete, &QAbstractButton::clicked, this, [this] {
        // Read at the moment of the click, so the removal applies to the role selected then, not
        // the one selected when the button was made.
        MagazineConfiguration configuration = current();
        configuration.removeLayer(configuration.selectedRole);
        write(std::move(configuration));
    });
    m_resetLayer = symbolButton(QStringLiteral("arrow.uturn.backward"), text(L10N_KEY("恢复此图层默认值")), this);
    connect(m_resetLayer, &QAbstractButton::clicked, this, [this] {
        MagazineConfiguration configuration = current();
        // Affects the selected role only; the button in the last section resets the whole list of
        // texts.
        configuration.resetLayer(configuration.selectedRole);
        write(std::move(configuration));
    });
    m_editSection->addWidget(m_delete);
    m_editSection->addWidget(m_resetLayer);

    ui::SectionCard* reset = addSection(L10N_KEY("恢复默认"));
    m_resetAll = symbolButton(QStringLiteral("text.badge.checkmark"), text(L10N_KEY("恢复全部文字默认值")), this);
    connect(m_resetAll, &QAbstractButton::clicked, this, [this] { write(MagazineEditing::resetAllTexts(current())); });
    reset->addWidget(m_resetAll);
    reset->addWidget(
        ui::sectionNote(text(L10N_KEY("模板中的 7 个文字图层都保持独立，可随时修改、隐藏或恢复默认内容。"))));
}

QAbstractButton* MagazineContentTab::layerRow(MagazineTextRole role) const
{
    return m_rows.at(role);
}

bool MagazineContentTab::showsHiddenMark(MagazineTextRole role) const
{
    return m_rows.at(role)->showsHidden();
}

void MagazineContentTab::selectRole(MagazineTextRole role)
{
    MagazineConfiguration configuration = current();
    configuration.selectedRole = role;
    // Writing comes before the callback, so the new selection has been passed on by the time the
    // host is told of the choice.
    write(std::move(configuration)); // also when the role was selected already
    // The callback is optional; without one, choosing a row only changes the configuration.
    if (source().onChooseLayer) source().onChooseLayer(role);
}

void MagazineContentTab::refresh(const MagazineConfiguration& configuration)
{
    // Goes over every row, because the previously selected one has to lose its check mark too.
    for (const auto& [role, row] : m_rows)
        row->present(role == configuration.selectedRole, MagazineEditing::isRoleHidden(configuration, role));

    const QString header = l10n::AppL10n::format(QStringLiteral("编辑%@"), language(),
                                                 text(MagazineEditing::roleDisplayName(configuration.selectedRole)));
    m_editSection->setHeader(header);
    // The field has no label of its own, so the section's header, such as the one for the title
    // layer, serves as its spoken name.
    m_text->setAccessibleName(header);

    const std::optional<framemodel::MagazineTextLayer> layer = configuration.selectedLayer();
    const bool hidden = layer && layer->isHidden;
    // Equal text is left alone: setPlainText() would clear the undo history and move the cursor,
    // so setting it after each keystroke would disrupt typing.
    if (layer && m_text->toPlainText() != layer->text) {
        const QSignalBlocker quiet(m_text); // showing the stored text is not typing
        m_text->setPlainText(layer->text);
        // setPlainText() leaves the cursor at the start; moving it lets typing continue after the
        // stored text.
        m_text->moveCursor(QTextCursor::End);
    }
    m_visible->setChecked(!hidden);
    // Off while the layer is hidden; the check box above stays usable to show it again.
    m_delete->setEnabled(!hidden);
    // Each reset button is enabled only while the texts it covers differ from the template's
    // defaults.
    m_resetLayer->setEnabled(MagazineEditing::canResetSelectedLayer(configuration));
    m_resetAll->setEnabled(MagazineEditing::canResetAllTexts(configuration));
}

// Gives the field the keyboard and drops its undo steps, leaving the text itself as it is.
void MagazineContentTab::focusText()
{
    // A layer chosen or moved on the cover: what was typed before is the window's history now,
    // behind the step just made on the cover, so Ctrl+Z takes back that step first.
    m_text->document()->clearUndoRedoStacks();
    m_text->setFocus(Qt::OtherFocusReason);
}

} // namespace borealith::magazine
