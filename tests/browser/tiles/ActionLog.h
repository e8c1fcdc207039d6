#pragma once

// Browser actions that record what a browser view asks of them, for the grid and the spatial
// browsers' tests.

#include "browser/tiles/BrowserActions.h"

#include <QMenu>

#include <map>
#include <utility>
#include <vector>

namespace borealith::testing {

struct ActionLog {
    std::vector<std::pair<QString, QUuid>> calls; // action name and photo
    std::vector<QRectF> openedFrom;
    std::vector<bool> openedWithImage;
    QList<QUuid> selected;
    bool selecting = false;
    std::map<QUuid, photo::PhotoAsset> photos;
    std::vector<QList<QUuid>> menuTargets; // the photos of each context menu asked for
    std::vector<QUuid> current; // each photo the browser made the current one

    browser::BrowserActions actions()
    {
        browser::BrowserActions a;
        a.open = [this](const QUuid& id, const QRectF& frame, const std::optional<QImage>& image) {
            calls.push_back({"open", id});
            openedFrom.push_back(frame);
            openedWithImage.push_back(image.has_value());
        };
        a.toggleSelection = [this](const QUuid& id) { calls.push_back({"toggle", id}); };
        a.extendSelection = [this](const QUuid& id) { calls.push_back({"extend", id}); };
        a.beginSelection = [this](const QUuid& id) { calls.push_back({"begin", id}); };
        a.isSelecting = [this] { return selecting; };
        a.selectedIDs = [this] { return selected; };
        a.setSelection = [this](const QList<QUuid>& ids) {
            calls.push_back({"set", QUuid()});
            selected = ids;
        };
        a.photo = [this](const QUuid& id) {
            const auto found = photos.find(id);
            return found == photos.end() ? std::nullopt : std::optional(found->second);
        };
        a.photoMenu = [this](const QList<QUuid>& ids, QWidget* parent) {
            menuTargets.push_back(ids);
            return std::make_unique<QMenu>(parent);
        };
        a.setCurrentPhoto = [this](const QUuid& id) { current.push_back(id); };
        return a;
    }
};

} // namespace borealith::testing
