#pragma once

// The sheet "配方": saves the session's frame, export and sequence settings under a name (a
// recipe of the same name, in any letter case, is updated), lists the saved recipes newest
// first with a summary line, applies one, applies one and exports every target photo, renames
// and deletes. A recipe whose write failed (a full disk) is marked unsaved, and the sheet says
// why and offers to write the recipes again. It writes only through the session and the recipe store, and redraws from an
// observation of the store.
//
// Main thread only.

#include "framemodel/FrameRecipe.h"
#include "l10n/AppLanguage.h"
#include "platform/observation/ObservationToken.h"

#include <QDialog>

#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QLabel;

namespace borealith::framing {

class FramingSession;

class RecipePanel : public QDialog {
    Q_OBJECT
public:
    explicit RecipePanel(std::shared_ptr<FramingSession> session, QWidget* parent = nullptr);

    // "Template · 连续图组 · JPEG": the recipe's template title, whether it makes a sequence, and
    // its export format; in the current language.
    static QString summary(const framemodel::FrameRecipe& recipe, l10n::AppLanguage language);

    QLineEdit* nameField() const { return m_nameField; }
    QPushButton* saveButton() const { return m_saveButton; }

    void save();
    void apply(const framemodel::FrameRecipe& recipe);
    void applyAndExport(const framemodel::FrameRecipe& recipe);
    // Opens the rename dialog (or, with `newName`, renames straight away: tests).
    void rename(const framemodel::FrameRecipe& recipe, std::optional<QString> newName = std::nullopt);
    // Asks before deleting (or, with `confirmed`, deletes straight away: tests).
    void remove(const framemodel::FrameRecipe& recipe, bool confirmed = false);

private:
    // `key` in the session's language.
    QString localized(const QString& key) const;
    void rebuildList();
    // What a failed write of the recipes says, with the button that writes them again.
    void addUnsavedNotice(QWidget& box, QVBoxLayout& layout);
    void showUnsavedNotice();

    std::shared_ptr<FramingSession> m_session;
    QLineEdit* m_nameField;
    QPushButton* m_saveButton;
    QVBoxLayout* m_list;
    QWidget* m_unsavedNotice = nullptr;
    QLabel* m_unsavedText = nullptr;
    std::optional<platform::ObservationToken> m_token;
    std::optional<platform::ObservationToken> m_noticeToken;
};

} // namespace borealith::framing
