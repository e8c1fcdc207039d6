#pragma once

// The inspector pane's content while the library is browsed: the current sidebar entry's title,
// the library's four counts (photos, RAW, favourites, framed), and where the photos come from,
// with a button that shows the folder in the file manager when it is a library folder.

#include "platform/observation/ObservationToken.h"
#include "ui/application/KeyedTexts.h"

#include <QScrollArea>

#include <optional>

class QGridLayout;
class QLabel;
class QPushButton;

namespace borealith::browser {
class LibraryModel;
}

namespace borealith::library {
class PhotoLibraryStore;
}

namespace borealith::shell {

class LibraryInfoInspector : public QScrollArea {
    Q_OBJECT
public:
    explicit LibraryInfoInspector(browser::LibraryModel& model, QWidget* parent = nullptr);

    // The selected library folder's path; none without one, or when the selected id is not in
    // the folder list.
    static std::optional<QString> currentDirectoryPath(const library::PhotoLibraryStore& store);

    QLabel* titleLabel() const { return m_title; }
    QLabel* sourceLabel() const { return m_source; }
    QPushButton* revealButton() const { return m_reveal; }
    QLabel* countLabel(int index) const { return m_counts[index]; }

private:
    void render();

    browser::LibraryModel& m_model;
    QLabel* m_title;
    QLabel* m_counts[4];
    QLabel* m_source;
    QPushButton* m_reveal;
    ui::KeyedTexts m_texts;
    std::optional<platform::ObservationToken> m_token;
};

} // namespace borealith::shell
