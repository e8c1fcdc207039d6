/*
 * Saves the current framing setup under a name and lists the stored recipes with their actions.
 * Buttons hand the work to the session or its recipe store and do not touch the list themselves;
 * two observations redraw from the store, one for the rows and one for the notice about unsaved
 * recipes. Rows are thrown away and rebuilt as a whole, so their handlers carry a copy of their
 * recipe instead of pointing into the store. Renaming and deleting go by id, while applying uses
 * that copy.
 */
#include "framing/views/RecipePanel.h"

#include "appcore/AppPreferences.h"
#include "l10n/AppL10n.h"
#include "l10n/AppLanguage.h"
#include "framemodel/FrameTemplateFamily.h"
#include "framing/FramingSession.h"
#include "framing/views/FramingViewParts.h"
#include "ui/look/Colors.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include <cerrno>
#include <cstring>

namespace borealith::framing {

using framemodel::FrameRecipe;

namespace {

QString formatName(framemodel::ExportFormat format)
{
    switch (format) {
    case framemodel::ExportFormat::jpeg: return QStringLiteral("JPEG");
    case framemodel::ExportFormat::heic: return QStringLiteral("HEIC");
    case framemodel::ExportFormat::png: return QStringLiteral("PNG");
    case framemodel::ExportFormat::tiff: return QStringLiteral("TIFF");
    }
    return {};
}

} // namespace

RecipePanel::RecipePanel(std::shared_ptr<FramingSession> session, QWidget* parent)
    : QDialog(parent),
      m_session(std::move(session))
{
    setObjectName(QStringLiteral("recipe-panel"));
    setWindowTitle(localized(L10N_KEY("配方")));
    setWindowModality(Qt::WindowModal);
    setFixedSize(460, 480);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    root->addLayout(makeSheetHeader(*this, localized(L10N_KEY("配方")), QStringLiteral("recipe-done"),
                                    m_session->stores().preferences.language()));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 8, 16, 16);
    auto* saveBox = new QGroupBox(localized(L10N_KEY("保存")), this);
    auto* saveLayout = new QVBoxLayout(saveBox);
    auto* saveRow = new QHBoxLayout;
    m_nameField = new QLineEdit(saveBox);
    m_nameField->setObjectName(QStringLiteral("recipe-name-field"));
    m_nameField->setPlaceholderText(localized(L10N_KEY("配方名称")));
    m_nameField->setAccessibleName(localized(L10N_KEY("配方名称")));
    m_saveButton = new QPushButton(localized(L10N_KEY("保存当前设置")), saveBox);
    m_saveButton->setObjectName(QStringLiteral("recipe-save"));
    // The name starts empty and textChanged reports later changes, so the starting state is set by
    // hand.
    m_saveButton->setEnabled(false);
    m_saveButton->setAutoDefault(false);
    // Blanks alone do not count as a name. textChanged is used instead of textEdited, so that
    // save() clearing the field disables the button too.
    connect(m_nameField, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_saveButton->setEnabled(!text.trimmed().isEmpty()); });
    // Return reaches save() even while the button is disabled; saveRecipe's answer then decides
    // whether the field is cleared.
    connect(m_nameField, &QLineEdit::returnPressed, this, &RecipePanel::save);
    connect(m_saveButton, &QPushButton::clicked, this, &RecipePanel::save);
    saveRow->addWidget(m_nameField, 1);
    saveRow->addWidget(m_saveButton);
    saveLayout->addLayout(saveRow);
    saveLayout->addWidget(secondaryLabel(
        localized(L10N_KEY("保存模板、样式、显示信息、文案、纸张、比例、连续图组与导出设置；同名配方会被更新。")),
        saveBox));
    addUnsavedNotice(*saveBox, *saveLayout);
    body->addWidget(saveBox);

    auto* savedBox = new QGroupBox(localized(L10N_KEY("已保存")), this);
    auto* savedLayout = new QVBoxLayout(savedBox);
    auto* scroll = new QScrollArea(savedBox);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* listHost = new QWidget;
    m_list = new QVBoxLayout(listHost);
    m_list->setContentsMargins(0, 0, 0, 0);
    // Keeps a few rows together at the top instead of spreading them over the list's height.
    m_list->setAlignment(Qt::AlignTop);
    scroll->setWidget(listHost);
    savedLayout->addWidget(scroll);
    body->addWidget(savedBox, 1);
    root->addLayout(body, 1);

    // Made last, since rebuildList fills m_list and showUnsavedNotice the notice's widgets, which
    // have to exist by then.
    m_token.emplace([this] { rebuildList(); });
    m_noticeToken.emplace([this] { showUnsavedNotice(); });
}

// Builds the notice hidden; showUnsavedNotice later fills and shows it. The button calls
// persistRecipes again and leaves the notice as it is: that goes once the store reports nothing
// unsaved.
void RecipePanel::addUnsavedNotice(QWidget& box, QVBoxLayout& layout)
{
    m_unsavedNotice = new QWidget(&box);
    m_unsavedNotice->setObjectName(QStringLiteral("recipe-unsaved-notice"));
    auto* row = new QHBoxLayout(m_unsavedNotice);
    row->setContentsMargins(0, 4, 0, 0);
    m_unsavedText = new QLabel(m_unsavedNotice);
    m_unsavedText->setWordWrap(true);
    m_unsavedText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette palette = m_unsavedText->palette();
    palette.setColor(QPalette::WindowText, ui::Colors::destructiveLabel.resolvedFor(this));
    m_unsavedText->setPalette(palette);
    auto* again = new QPushButton(localized(L10N_KEY("再次保存")), m_unsavedNotice);
    again->setObjectName(QStringLiteral("recipe-save-again"));
    again->setAutoDefault(false);
    connect(again, &QPushButton::clicked, this, [this] { m_session->stores().recipes.persistRecipes(); });
    row->addWidget(m_unsavedText, 1);
    row->addWidget(again);
    layout.addWidget(m_unsavedNotice);
    m_unsavedNotice->hide();
}

void RecipePanel::showUnsavedNotice()
{
    const framemodel::FrameRecipeStore& recipes = m_session->stores().recipes;
    const bool unsaved = !recipes.unsavedRecipes().isEmpty();
    const int error = recipes.unsavedRecipesError();
    m_unsavedNotice->setVisible(unsaved);
    if (!unsaved) return;
    const l10n::AppLanguage language = m_session->stores().preferences.language();
    // A full disk and a used-up quota share their own sentence, as the user can free space and try
    // again. Other codes show the system's message, which strerror gives in the local encoding,
    // hence fromLocal8Bit.
    m_unsavedText->setText(error == ENOSPC || error == EDQUOT
                               ? localized(L10N_KEY("配方未能保存：磁盘已满。释放空间后，点按“再次保存”。"))
                               : l10n::AppL10n::format(QStringLiteral("配方未能保存：%@"), language,
                                                       QString::fromLocal8Bit(std::strerror(error))));
    // Set again with the text, so a screen reader does not announce an earlier error.
    m_unsavedText->setAccessibleName(m_unsavedText->text());
}

// The template's title in the current language: the family's title, and the variant's when the
// family has several.
static QString localizedTemplateTitle(framemodel::FramePreset preset, l10n::AppLanguage language)
{
    const framemodel::FrameTemplateFamily& family = framemodel::FrameTemplateFamily::family(preset);
    QString title = l10n::AppL10n::string(family.title, language);
    // A family with a single variant is named by its own title alone.
    if (family.variants.size() > 1) {
        for (const auto& variant : family.variants)
            if (variant.preset == preset)
                return title + QStringLiteral(" · ") + l10n::AppL10n::string(variant.title, language);
    }
    // Also the way out when no variant carries the preset.
    return title;
}

QString RecipePanel::summary(const FrameRecipe& recipe, l10n::AppLanguage language)
{
    // A recipe whose preset is `sequence` is described as the border template plus the sequence
    // part, whatever its output mode says. With JPEG that gives the border's title, then "连续图组",
    // then "JPEG", joined by dots.
    const bool legacySequence = recipe.frame.preset == framemodel::FramePreset::sequence;
    QStringList parts{
        localizedTemplateTitle(legacySequence ? framemodel::FramePreset::border : recipe.frame.preset, language)};
    if (legacySequence || recipe.sequence.outputMode == framemodel::SequenceOutputMode::sequence)
        parts.append(l10n::AppL10n::string(L10N_KEY("连续图组"), language));
    parts.append(formatName(recipe.export_.format));
    return parts.join(QStringLiteral(" · "));
}

QString RecipePanel::localized(const QString& key) const
{
    return l10n::AppL10n::string(key, m_session->stores().preferences.language());
}

void RecipePanel::rebuildList()
{
    const std::vector<FrameRecipe>& recipes = m_session->stores().recipes.recipes();
    const QSet<QUuid>& unsaved = m_session->stores().recipes.unsavedRecipes();
    const qsizetype targets = m_session->targetIDs().size();
    // takeAt gives null once the layout is empty, and hands over the item, which is deleted here.
    // The widgets go through deleteLater, since a rebuild can follow from a click in one of these
    // rows, and deleting the button at once would pull it away under its own signal.
    while (QLayoutItem* item = m_list->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    if (recipes.empty()) {
        m_list->addWidget(secondaryLabel(localized(L10N_KEY("还没有配方。")), this));
        return;
    }
    for (const FrameRecipe& recipe : recipes) {
        auto* row = new QWidget;
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 4, 0, 4);
        rowLayout->setSpacing(8);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(new QLabel(recipe.name, row));
        QString line = summary(recipe, m_session->stores().preferences.language());
        if (unsaved.contains(recipe.id)) line = localized(L10N_KEY("未保存")) + QStringLiteral(" · ") + line;
        texts->addWidget(secondaryLabel(line, row));
        rowLayout->addLayout(texts, 1);

        auto* applyButton = new QPushButton(localized(L10N_KEY("应用")), row);
        applyButton->setObjectName(QStringLiteral("recipe-apply-") + recipe.name);
        applyButton->setAutoDefault(false);
        // `recipe` refers into the store's vector, which can change before the click, so the
        // handler takes a copy. Applying therefore uses the settings as they were when the row was
        // built.
        connect(applyButton, &QPushButton::clicked, this, [this, recipe] { apply(recipe); });
        rowLayout->addWidget(applyButton);
        // With one target or none there is no batch to export, and the row has just the apply
        // button and the menu.
        if (targets >= 2) {
            auto* exportButton = new QPushButton(l10n::AppL10n::format(QStringLiteral("应用并导出 %lld 张"),
                                                                       m_session->stores().preferences.language(), qint64(targets)),
                                                 row);
            exportButton->setObjectName(QStringLiteral("recipe-apply-export-") + recipe.name);
            exportButton->setAutoDefault(false);
            connect(exportButton, &QPushButton::clicked, this, [this, recipe] { applyAndExport(recipe); });
            rowLayout->addWidget(exportButton);
        }
        auto* more = new QToolButton(row);
        more->setObjectName(QStringLiteral("recipe-more-") + recipe.name);
        more->setAccessibleName(localized(L10N_KEY("更多")));
        more->setText(QStringLiteral("…"));
        more->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(more);
        menu->addAction(localized(L10N_KEY("重命名…")), this, [this, recipe] { rename(recipe); });
        menu->addAction(localized(L10N_KEY("删除…")), this, [this, recipe] { remove(recipe); });
        more->setMenu(menu);
        rowLayout->addWidget(more);
        m_list->addWidget(row);
    }
}

void RecipePanel::save()
{
    // When saveRecipe reports no success the typed name stays for another try. Clearing it fires
    // textChanged, which disables the button again.
    if (m_session->saveRecipe(m_nameField->text())) m_nameField->clear();
}

void RecipePanel::apply(const FrameRecipe& recipe)
{
    m_session->applyRecipe(recipe);
}

// The recipe goes into the session first, so that the export starts with its settings; the sheet
// is closed before the export begins.
void RecipePanel::applyAndExport(const FrameRecipe& recipe)
{
    m_session->applyRecipe(recipe);
    accept();
    m_session->startExport(false);
}

// Given a name, this renames without asking. Otherwise a dialog opens with the present name filled
// in; cancelling leaves the store untouched, and accepting passes the text on as typed.
void RecipePanel::rename(const FrameRecipe& recipe, std::optional<QString> newName)
{
    if (!newName) {
        QInputDialog dialog(this);
        dialog.setObjectName(QStringLiteral("recipe-rename"));
        dialog.setWindowTitle(localized(L10N_KEY("重命名配方")));
        dialog.setLabelText(localized(L10N_KEY("名称")));
        dialog.setTextValue(recipe.name);
        dialog.setOkButtonText(localized(L10N_KEY("重命名")));
        dialog.setCancelButtonText(localized(L10N_KEY("取消")));
        if (dialog.exec() != QDialog::Accepted) return;
        newName = dialog.textValue();
    }
    (void)m_session->stores().recipes.renameRecipe(recipe.id, *newName);
}

// `confirmed` skips the question; otherwise a modal box asks first and the deletion waits for its
// answer.
void RecipePanel::remove(const FrameRecipe& recipe, bool confirmed)
{
    if (!confirmed) {
        QMessageBox box(QMessageBox::Warning, localized(L10N_KEY("删除配方？")), recipe.name, QMessageBox::NoButton,
                        this);
        QPushButton* deleteButton = box.addButton(localized(L10N_KEY("删除")), QMessageBox::DestructiveRole);
        // As the one button with the reject role, this is also what Escape picks.
        box.addButton(localized(L10N_KEY("取消")), QMessageBox::RejectRole);
        box.exec();
        // Just the delete button lets the deletion go ahead; another way out of the box counts as
        // no.
        if (box.clickedButton() != deleteButton) return;
    }
    m_session->stores().recipes.deleteRecipe(recipe.id);
}

} // namespace borealith::framing
