#include "framing/views/FramingFilmstripAccessibility.h"

#include "framing/views/FramingFilmstripView.h"
#include "l10n/AppL10n.h"
#include "l10n/AppLanguage.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QPointer>

#include <mutex>

namespace borealith::framing {

namespace {

// One thumbnail, known by its photo so that it stays the same item while the strip moves. Its
// object carries the identifier "filmstrip-photo-" and the file name, and the photo's id, so that
// a tool tells one thumbnail from another across moves.
class ThumbnailAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ThumbnailAccessible(FramingFilmstripView* strip, const QUuid& photoID) : m_strip(strip), m_photoID(photoID)
    {
        const auto photo = strip->photoAt(int(strip->photoIDs().indexOf(photoID)));
        m_identity.setObjectName(QStringLiteral("filmstrip-photo-") + (photo ? photo->filename : QString()));
        m_identity.setProperty("photoID", photoID.toString(QUuid::WithoutBraces).toUpper());
    }

    const QUuid& photoID() const { return m_photoID; }
    int index() const { return m_strip ? int(m_strip->photoIDs().indexOf(m_photoID)) : -1; }
    bool isPlaced() const { return m_strip && m_strip->thumbFrames().count(index()) > 0; }

    bool isValid() const override { return index() >= 0; }
    // Asked while the strip goes away too: it only hands out what it holds.
    QObject* object() const override { return &m_identity; }
    QWindow* window() const override { return m_strip ? m_strip->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_strip.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QRect rect() const override { return m_strip ? m_strip->thumbScreenRect(index()) : QRect(); }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const int at = index();
        if (at < 0) {
            state.invalid = true;
            return state;
        }
        state.invisible = !m_strip->isVisible() || !isPlaced();
        state.offscreen = state.invisible;
        state.selectable = true;
        state.focusable = true;
        const bool current = at == m_strip->currentIndex();
        state.selected = current;
        state.focused = current && m_strip->hasFocus();
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        const int at = index();
        if (at < 0) return {};
        switch (kind) {
        case QAccessible::Name: {
            const auto photo = m_strip->photoAt(at);
            return photo ? photo->filename : filmstripPositionText(at, int(m_strip->photoIDs().size()), m_strip->language());
        }
        case QAccessible::Description: return filmstripPositionText(at, int(m_strip->photoIDs().size()), m_strip->language());
        default: return {};
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && m_strip) m_strip->select(index());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<FramingFilmstripView> m_strip;
    QUuid m_photoID;
    mutable QObject m_identity; // not a widget: it only names the thumbnail
};

// The strip: a list of its placed thumbnails, then its own child widgets (the status text).
class FilmstripAccessible final : public QAccessibleWidget {
public:
    explicit FilmstripAccessible(FramingFilmstripView* strip) : QAccessibleWidget(strip, QAccessible::List) {}

    ~FilmstripAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(m_items)) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(placed().size()) + QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<int> shown = placed();
        if (index < 0) return nullptr;
        if (index < shown.size()) return item(shown[index]);
        return QAccessibleWidget::child(index - int(shown.size()));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const QList<int> shown = placed();
        for (int i = 0; i < shown.size(); ++i)
            if (item(shown[i]) == child) return i;
        const int own = QAccessibleWidget::indexOfChild(child);
        return own < 0 ? -1 : int(shown.size()) + own;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (const int index : placed())
            if (strip()->thumbScreenRect(index).contains(x, y)) return item(index);
        return QAccessibleWidget::childAt(x, y);
    }

    QAccessibleInterface* focusChild() const override
    {
        if (!strip()->hasFocus() || !strip()->thumbFrames().count(strip()->currentIndex())) return nullptr;
        return item(strip()->currentIndex());
    }

private:
    FramingFilmstripView* strip() const { return static_cast<FramingFilmstripView*>(widget()); }

    // The placed thumbnails' indexes, left to right; none while the strip is hidden.
    QList<int> placed() const
    {
        QList<int> indexes;
        if (!strip()->isVisible()) return indexes;
        for (const auto& [index, frame] : strip()->thumbFrames()) indexes.append(index);
        return indexes;
    }

    // One registered item per photo, for as long as the photo is in the strip's list.
    QAccessibleInterface* item(int index) const
    {
        auto& items = const_cast<FilmstripAccessible*>(this)->m_items;
        const QList<QUuid>& ids = strip()->photoIDs();
        for (auto it = items.begin(); it != items.end();) {
            if (ids.contains(it.key())) {
                ++it;
                continue;
            }
            QAccessible::deleteAccessibleInterface(it.value());
            it = items.erase(it);
        }
        if (index < 0 || index >= ids.size()) return nullptr;
        const QUuid& id = ids.at(index);
        if (const auto found = items.constFind(id); found != items.constEnd())
            return QAccessible::accessibleInterface(found.value());
        const QAccessible::Id made = QAccessible::registerAccessibleInterface(new ThumbnailAccessible(strip(), id));
        items.insert(id, made);
        return QAccessible::accessibleInterface(made);
    }

    QHash<QUuid, QAccessible::Id> m_items;
};

QAccessibleInterface* filmstripFactory(const QString&, QObject* object)
{
    auto* strip = qobject_cast<FramingFilmstripView*>(object);
    return strip ? new FilmstripAccessible(strip) : nullptr;
}

} // namespace

void installFilmstripAccessibility()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(filmstripFactory); });
}

QString filmstripPositionText(int index, int count, l10n::AppLanguage language)
{
    return l10n::AppL10n::format(QStringLiteral("第 %lld 张，共 %lld 张"), language,
                                 qint64(index + 1), qint64(count));
}

} // namespace borealith::framing
