#pragma once

// Where a main window is asked to go: show a photo in the viewer, open one photo for framing,
// or open several (in the given order) in the batch editor. A value: equal when it is the same
// case with equal payloads, hashable.

#include "appcore/PhotoBrowsingContext.h"

#include <QList>
#include <QUuid>

#include <optional>
#include <variant>

namespace borealith::appcore {

class AppRoute {
public:
    struct Viewer {
        QUuid photoID;
        PhotoBrowsingContext context;
        // Start from a preview of this pixel size; absent and 0 are different requests.
        std::optional<qint64> initialPreviewPixelSize;
        friend bool operator==(const Viewer&, const Viewer&) = default;
    };
    struct Editor {
        QUuid photoID;
        friend bool operator==(const Editor&, const Editor&) = default;
    };
    struct BatchEditor {
        QList<QUuid> photoIDs;
        friend bool operator==(const BatchEditor&, const BatchEditor&) = default;
    };
    using Value = std::variant<Viewer, Editor, BatchEditor>;

    static AppRoute viewer(QUuid photoID, PhotoBrowsingContext context,
                           std::optional<qint64> initialPreviewPixelSize = std::nullopt);
    static AppRoute editor(QUuid photoID);
    static AppRoute batchEditor(QList<QUuid> photoIDs);

    const Value& value() const { return m_value; }
    const Viewer* asViewer() const { return std::get_if<Viewer>(&m_value); }
    const Editor* asEditor() const { return std::get_if<Editor>(&m_value); }
    const BatchEditor* asBatchEditor() const { return std::get_if<BatchEditor>(&m_value); }

    friend bool operator==(const AppRoute&, const AppRoute&) = default;

private:
    explicit AppRoute(Value value) : m_value(std::move(value)) {}
    Value m_value;
};

// Feeds the case number (viewer 0, editor 1, batch editor 2), then the payload: for a viewer
// the photo id, the context's id and the optional size (absent as 0, present as 1 then the
// value); for an editor the id; for a batch editor the count, then each id.
std::size_t hashValue(const AppRoute& route, std::size_t seed = 0);

} // namespace borealith::appcore

template <>
struct std::hash<borealith::appcore::AppRoute> {
    std::size_t operator()(const borealith::appcore::AppRoute& value) const
    {
        return borealith::appcore::hashValue(value);
    }
};
