#pragma once

// What fills the browser area when the current sidebar entry shows no photo, and why: no folder
// yet (with a button that adds one), a search without hits (naming the query), a filter, no
// favourites, nothing framed.
//
//   emptyState->setKind(LibraryEmptyState::Kind::library());
//   emptyState->setOnAdd([this] { AppCommandContext::perform(context.importDirectory()); });

#include "l10n/AppLanguage.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

namespace borealith::ui {
class InkButton;
}

namespace borealith::shell {

class LibraryEmptyState : public QWidget {
    Q_OBJECT
public:
    struct Kind {
        enum class Case { search, library, filter, favorites, framed };
        Case which = Case::library;
        QString query; // the search text of `search`

        static Kind search(QString query) { return {Case::search, std::move(query)}; }
        static Kind library() { return {Case::library, {}}; }
        static Kind filter() { return {Case::filter, {}}; }
        static Kind favorites() { return {Case::favorites, {}}; }
        static Kind framed() { return {Case::framed, {}}; }
        friend bool operator==(const Kind&, const Kind&) = default;
    };

    // The symbol, title and message keys of a kind (the search kind's title holds its query).
    struct Content {
        QString symbol;
        QString title;
        QString message;
        bool offersAdd = false;
    };
    static Content contentOf(const Kind& kind, bool hasSampleCollections);

    explicit LibraryEmptyState(QWidget* parent = nullptr);

    // Shows `kind`; `hasSampleCollections` keeps the library message from denying the samples
    // the app ships.
    void setKind(const Kind& kind, bool hasSampleCollections);
    // Writes the texts in `language` (Simplified Chinese until set).
    void setLanguage(l10n::AppLanguage language);
    const Kind& kind() const { return m_kind; }
    void setOnAdd(std::function<void()> onAdd) { m_onAdd = std::move(onAdd); }
    ui::InkButton* addButton() const { return m_add; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* messageLabel() const { return m_message; }

private:
    void drawSymbol();

    Kind m_kind;
    QString m_symbolName;
    bool m_hasSampleCollections = false;
    l10n::AppLanguage m_language = l10n::AppLanguage::simplifiedChinese;
    std::function<void()> m_onAdd;
    QLabel* m_symbol;
    QLabel* m_title;
    QLabel* m_message;
    ui::InkButton* m_add;
};

} // namespace borealith::shell
