#pragma once

// The callbacks through which the browsers and their photo menus act on the library. The window
// shell builds one over the library model, the library store and its own navigation and installs
// a copy in each browser; until it does, every action does nothing, `isSelecting` answers false,
// `selectedIDs` an empty list, `photo` none and `photoMenu` no menu.

#include "l10n/AppLanguage.h"
#include "photo/PhotoAsset.h"

#include <QImage>
#include <QList>
#include <QMenu>
#include <QRectF>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

namespace borealith::browser {

// Where a photo shows in a browser (window coordinates) and its tile's image: what the stage
// opens from and closes back to.
struct TransitionSnapshot {
    QRectF frame;
    std::optional<QImage> image;
};

struct BrowserActions {
    // Opens the photo on the stage, animating from a rectangle in window coordinates and an image.
    std::function<void(const QUuid&, const QRectF&, const std::optional<QImage>&)> open = [](auto&&...) {};
    std::function<void(const QUuid&)> toggleSelection = [](const QUuid&) {};
    std::function<void(const QUuid&)> extendSelection = [](const QUuid&) {};
    std::function<void(const QUuid&)> toggleFavorite = [](const QUuid&) {};
    std::function<void(const QUuid&)> revealInFinder = [](const QUuid&) {};
    std::function<bool()> isSelecting = [] { return false; };
    std::function<void(const QList<QUuid>&)> setSelection = [](const QList<QUuid>&) {};
    std::function<QList<QUuid>()> selectedIDs = [] { return QList<QUuid>(); };
    // Opens the photo on the stage without a transition source.
    std::function<void(const QUuid&)> openPhoto = [](const QUuid&) {};
    // Starts selecting with the photo (selected unless it already is).
    std::function<void(const QUuid&)> beginSelection = [](const QUuid&) {};
    // One photo: the editor; several: the batch editor; none: nothing.
    std::function<void(const QList<QUuid>&)> startFraming = [](const QList<QUuid>&) {};
    std::function<void(const QList<QUuid>&)> openContactSheet = [](const QList<QUuid>&) {};
    std::function<void(const QList<QUuid>&, bool)> setFavorite = [](const QList<QUuid>&, bool) {};
    std::function<std::optional<photo::PhotoAsset>(const QUuid&)> photo = [](const QUuid&) {
        return std::optional<photo::PhotoAsset>();
    };
    // The keyboard moved to (or a click landed on) this photo: the library's current photo.
    std::function<void(const QUuid&)> setCurrentPhoto = [](const QUuid&) {};
    // The context menu of these photos (the window's photo commands), made for `parent`.
    std::function<std::unique_ptr<QMenu>(const QList<QUuid>&, QWidget* parent)> photoMenu = [](auto&&...) {
        return std::unique_ptr<QMenu>();
    };
    // The interface language the menus and the accessibility texts are written in.
    std::function<l10n::AppLanguage()> language = [] { return l10n::AppLanguage::simplifiedChinese; };
};

} // namespace borealith::browser
