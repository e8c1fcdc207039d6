#pragma once

// One row of the sidebar: a section header, an entry that stands for a sidebar selection, or a
// placeholder text. A node keeps its identity (and with it the list's state for its row) for as
// long as its key stays in the tree; its texts, symbol and numbers follow the data at every
// rebuild.

#include "appcore/SidebarSelection.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace borealith::shell {

class SidebarNode {
public:
    struct Section {
        QString title; // the header's text
        bool hasMenu = false; // the header carries a menu button
        friend bool operator==(const Section&, const Section&) = default;
    };
    struct Item {
        appcore::SidebarSelection selection;
        friend bool operator==(const Item&, const Item&) = default;
    };
    struct Placeholder {
        QString text;
        friend bool operator==(const Placeholder&, const Placeholder&) = default;
    };
    using Kind = std::variant<Section, Item, Placeholder>;

    SidebarNode(QString key, Kind kind) : kind(std::move(kind)), m_key(std::move(key)) {}
    SidebarNode(const SidebarNode&) = delete;
    SidebarNode& operator=(const SidebarNode&) = delete;

    const QString& key() const { return m_key; }
    bool isSection() const { return std::holds_alternative<Section>(kind); }
    bool isItem() const { return std::holds_alternative<Item>(kind); }
    bool isPlaceholder() const { return std::holds_alternative<Placeholder>(kind); }
    const Section* section() const { return std::get_if<Section>(&kind); }
    // The selection an item row stands for; null for sections and placeholders.
    const appcore::SidebarSelection* selection() const
    {
        const auto* item = std::get_if<Item>(&kind);
        return item ? &item->selection : nullptr;
    }

    Kind kind;
    QString title; // already translated
    QString spokenTitle; // what a reader says for an untitled section; already translated
    QString symbol; // empty for sections and placeholders
    std::optional<qint64> count;
    std::optional<QString> note; // shown instead of the count, already translated
    std::vector<SidebarNode*> children; // a section's rows
    SidebarNode* parent = nullptr; // the section of a row; null for sections

private:
    QString m_key;
};

} // namespace borealith::shell
