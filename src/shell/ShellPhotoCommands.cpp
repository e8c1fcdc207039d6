// The window's commands that act on photos: what the window shows (the photo on the stage, else
// the selection) from the menu bar and the keys, or the photos a context menu was opened on.

#include "shell/ShellViewController.h"

#include "browser/LibraryModel.h"
#include "browser/PhotoClipboard.h"
#include "l10n/AppL10n.h"
#include "library/PhotoLibraryStore.h"
#include "shell/ContentViewController.h"
#include "ui/TextFieldEditing.h"

namespace borealith::shell {

namespace {

using appcore::Command;
using appcore::CommandPlace;
using appcore::CommandTarget;
using appcore::CommandTitle;

void detach(QCoro::Task<void>&& task)
{
    [[maybe_unused]] QCoro::Task<void> dropped = std::move(task);
}

} // namespace

QList<QUuid> ShellViewController::photosFor(const CommandTarget& target) const
{
    if (!target.isEmpty()) return target;
    if (m_content->stage().isPresented()) {
        if (const auto& staged = m_model->stagePhotoID()) return {*staged};
        return {};
    }
    return m_model->selectedIDs();
}

std::vector<photo::PhotoAsset> ShellViewController::photoAssets(const QList<QUuid>& ids) const
{
    std::vector<photo::PhotoAsset> photos;
    for (const QUuid& id : ids)
        if (std::optional<photo::PhotoAsset> photo = m_stores.library->photo(id)) photos.push_back(std::move(*photo));
    return photos;
}

void ShellViewController::declarePhotoCopyCommand()
{
    QPointer self(this);
    m_commands.add({.id = QStringLiteral("copy"),
                    .titleKey = L10N_KEY("拷贝"),
                    .places = CommandPlace::menuBar | CommandPlace::photoMenu,
                    .title = [](const CommandTarget& target) -> CommandTitle {
                        if (target.size() >= 2) return {L10N_KEY("拷贝 %d 张"), {qint64(target.size())}};
                        return {L10N_KEY("拷贝"), {}};
                    },
                    // A focused text field copies its text; otherwise the photos are copied.
                    .isEnabled =
                        [this](const CommandTarget& target) {
                            if (!target.isEmpty()) return true;
                            if (QWidget* field = ui::focusedTextField())
                                return ui::canEdit(field, ui::TextEdit::copy);
                            return !photosFor(target).isEmpty();
                        },
                    .run = [self](const CommandTarget& target) {
                        if (!self) return;
                        if (QWidget* field = ui::focusedTextField(); field && target.isEmpty()) {
                            ui::edit(field, ui::TextEdit::copy);
                            return;
                        }
                        std::vector<photo::PhotoAsset> photos = self->photoAssets(self->photosFor(target));
                        if (!photos.empty()) detach(browser::copyPhotosToClipboard(std::move(photos)));
                    }});
}

void ShellViewController::declarePhotoCommands()
{
}

} // namespace borealith::shell
