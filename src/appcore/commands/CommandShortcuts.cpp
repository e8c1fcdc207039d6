/*
 * Holds the key bindings in one table and searches it both ways: from a command to its keys, and
 * from a pressed key to its command. A binding is identified by command and scope together, so one
 * command can have different keys in different scopes. The lookups scan the rows in order and stop
 * at the first match, which makes row order and the order of keys within a row significant.
 */
#include "appcore/commands/CommandShortcuts.h"

namespace borealith::appcore {

namespace {

QKeySequence keys(QKeyCombination combination)
{
    return QKeySequence(combination);
}

} // namespace

const std::vector<ShortcutBinding>& shortcutTable()
{
    // Built on the first call and kept until the program ends, so references to the table and its
    // rows stay valid for callers.
    static const std::vector<ShortcutBinding> table = [] {
        const auto ctrl = Qt::ControlModifier;
        const auto shift = Qt::ShiftModifier;
        const auto alt = Qt::AltModifier;
        const auto plain = Qt::NoModifier;
        const auto row = [](const char* command, KeyScope scope, QList<QKeySequence> sequences) {
            return ShortcutBinding{QString::fromLatin1(command), scope, std::move(sequences)};
        };
        using S = KeyScope;
        // A command may have one row per scope: "stage-frame" is Ctrl+E in the window and plain
        // Return in the selection bar. The same key may also recur in different scopes, as plain
        // Escape does for "stage-close" and "dismiss".
        return std::vector<ShortcutBinding>{
            // File
            row("add-directory", S::window, {keys(ctrl | Qt::Key_O)}),
            row("import", S::window, {keys(ctrl | Qt::Key_I)}),
            row("export", S::window, {keys(ctrl | shift | Qt::Key_E), keys(ctrl | Qt::Key_Return)}),
            row("settings", S::application, {keys(ctrl | Qt::Key_Comma)}),
            row("quit", S::application, {keys(ctrl | Qt::Key_Q)}),
            // Edit
            row("undo", S::window, {keys(ctrl | Qt::Key_Z)}),
            row("redo", S::window, {keys(ctrl | shift | Qt::Key_Z), keys(ctrl | Qt::Key_Y)}),
            row("cut", S::window, {keys(ctrl | Qt::Key_X)}),
            row("copy", S::window, {keys(ctrl | Qt::Key_C)}),
            row("paste", S::window, {keys(ctrl | Qt::Key_V)}),
            row("edit-select-all", S::window, {keys(ctrl | Qt::Key_A)}),
            row("copy-frame-settings", S::window, {keys(ctrl | alt | Qt::Key_C)}),
            row("paste-frame-settings", S::window, {keys(ctrl | alt | Qt::Key_V)}),
            // View
            row("zoom-in", S::window, {keys(ctrl | Qt::Key_Plus), keys(ctrl | Qt::Key_Equal)}),
            row("zoom-out", S::window, {keys(ctrl | Qt::Key_Minus)}),
            row("fit", S::window, {keys(ctrl | Qt::Key_0)}),
            row("sidebar", S::window, {keys(ctrl | Qt::Key_S)}),
            row("palette", S::window, {keys(ctrl | Qt::Key_K)}),
            row("mode-grid", S::window, {keys(ctrl | Qt::Key_1)}),
            row("mode-canvas", S::window, {keys(ctrl | Qt::Key_2)}),
            row("mode-infinity", S::window, {keys(ctrl | Qt::Key_3)}),
            row("inspector", S::window, {keys(ctrl | alt | Qt::Key_I)}),
            // Photos
            row("select-all", S::window, {keys(ctrl | alt | Qt::Key_A)}),
            row("clear-selection", S::window, {keys(alt | Qt::Key_Escape)}),
            row("stage-frame", S::window, {keys(ctrl | Qt::Key_E)}),
            row("stage-frame", S::selectionBar, {keys(plain | Qt::Key_Return)}),
            // The stage
            row("stage-next", S::stage, {keys(plain | Qt::Key_Right)}),
            row("stage-previous", S::stage, {keys(plain | Qt::Key_Left)}),
            row("stage-close", S::stage, {keys(plain | Qt::Key_Escape)}),
            row("stage-library", S::stage, {keys(plain | Qt::Key_G)}),
            row("stage-zoom", S::stage, {keys(plain | Qt::Key_Z), keys(plain | Qt::Key_Space)}),
            row("stage-compare", S::stage, {keys(plain | Qt::Key_Backslash)}),
            // Escape that nothing else took: hides the inspector, else ends selecting.
            row("dismiss", S::unhandled, {keys(plain | Qt::Key_Escape)}),
        };
    }();
    return table;
}

QList<QKeySequence> commandShortcuts(const QString& command)
{
    // Gives the keys of a single scope, not of all of them: "stage-frame" resolves to the window
    // scope and yields Ctrl+E without Return.
    const std::optional<KeyScope> scope = commandKeyScope(command);
    return scope ? commandShortcuts(command, *scope) : QList<QKeySequence>();
}

QList<QKeySequence> commandShortcuts(const QString& command, KeyScope scope)
{
    // The first row for the pair answers, so several keys for one command in one scope belong in
    // the same row.
    for (const ShortcutBinding& binding : shortcutTable())
        if (binding.command == command && binding.scope == scope) return binding.keys;
    return {};
}

std::optional<KeyScope> commandKeyScope(const QString& command)
{
    std::optional<KeyScope> found;
    for (const ShortcutBinding& binding : shortcutTable()) {
        if (binding.command != command) continue;
        // A window or application row ends the search at once, even after a row of another scope
        // was noted. Without such a row the first scope found is returned: "stage-next" gives the
        // stage, which is how its arrow reaches `shortcutText`.
        if (binding.scope == KeyScope::window || binding.scope == KeyScope::application) return binding.scope;
        if (!found) found = binding.scope;
    }
    return found;
}

std::optional<QString> commandForKey(QKeyCombination key, KeyScope scope)
{
    // The keypad's digits and arrows are the same keys.
    const QKeyCombination pressed(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key());
    for (const ShortcutBinding& binding : shortcutTable()) {
        if (binding.scope != scope) continue;
        // Key and modifiers must both match, so Shift+Right on the stage finds nothing although
        // plain Right is "stage-next". A sequence of several strokes is skipped, since one key
        // press cannot complete it.
        for (const QKeySequence& sequence : binding.keys)
            if (sequence.count() == 1 && sequence[0] == pressed) return binding.command;
    }
    return std::nullopt;
}

bool isCommandKey(Qt::Key key, const QString& command, KeyScope scope)
{
    // Unlike `commandForKey`, this leaves the modifiers out: Space counts as a key of "stage-zoom"
    // even if Shift went down in the meantime.
    for (const QKeySequence& sequence : commandShortcuts(command, scope))
        if (sequence.count() == 1 && sequence[0].key() == key) return true;
    return false;
}

QString shortcutText(const QString& command)
{
    const QList<QKeySequence> bound = commandShortcuts(command);
    if (bound.isEmpty()) return {};
    const QKeySequence& first = bound.first();
    // Bare arrows are drawn as arrow signs. With a modifier, or for any other key, the platform's
    // own text is used, so "stage-next" shows → while "palette" shows its Ctrl+K as text.
    if (first.count() == 1 && first[0].keyboardModifiers() == Qt::NoModifier) {
        switch (first[0].key()) {
        case Qt::Key_Left: return QStringLiteral("←");
        case Qt::Key_Right: return QStringLiteral("→");
        case Qt::Key_Up: return QStringLiteral("↑");
        case Qt::Key_Down: return QStringLiteral("↓");
        default: break;
        }
    }
    return first.toString(QKeySequence::NativeText);
}

} // namespace borealith::appcore
