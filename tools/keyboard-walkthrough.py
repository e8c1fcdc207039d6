#!/usr/bin/python3
"""A new user's first framed photo, done with the keyboard alone, as a screen-reader user works:
add a folder, move to the third photo, open it, frame it, pick another template, change two
options, go to the next photo, export it, reveal the exported file, go back to the library, open
the settings, choose the other language there and close the settings. Only keys are pressed (no
accessibility action is used); after each step the element that has the focus is read from the
accessibility tree (AT-SPI), as a screen reader hears it, and checked: it is named, it has the
role and the states the step expects, and its focus is drawn on screen (a ring of the accent
colour in the screenshot around it). Then it exports into a folder that refuses writes and reads
why.

    tools/keyboard-walkthrough.py build/debug/borealith --shots /tmp/walk [--lang en|zh-Hans]
                                  [--appearance light|dark]

Needs ../shared/tools/uidriver.py (or UIDRIVER=path) and what it needs. Prints each step and what
has the focus, and exits non-zero at the first step that cannot be done or whose focus is wrong.
The file manager is stood in for by a small service on the private session bus that records what
it is asked to show. Look at the screenshots: every step has one.
"""
import argparse, colorsys, glob, json, os, subprocess, sys, tempfile, threading, time

HERE = os.path.dirname(os.path.abspath(__file__))
for candidate in (os.environ.get("UIDRIVER", ""), os.path.join(HERE, "../../shared/tools"),
                  os.path.join(HERE, "../../../shared/tools"), "/work/shared/tools"):
    if candidate and os.path.exists(os.path.join(candidate, "uidriver.py")):
        sys.path.insert(0, candidate)
        break
from uidriver import App  # noqa: E402

TEXTS = {  # what the interface says, by language
    "zh-Hans": {"set": "同组照片", "reveal": "在文件管理器中显示", "strip": "边框模板", "back": "返回图库",
                "settings": "设置", "language": "应用语言", "other": "English", "other-settings": "Settings",
                "unwritable": "没有写入该目录的权限", "place": "第 {} 张，共 {} 张"},
    "en": {"set": "Photos in This Set", "reveal": "Show in File Manager", "strip": "Frame Templates",
           "back": "Back to Library", "settings": "Settings", "language": "App language", "other": "简体中文",
           "other-settings": "设置", "unwritable": "the folder is not writable", "place": "{} of {}"},
}
# The focus ring's colour: the accent (ui/look/Colors.h: 38, 110, 220 light; 64, 140, 255 dark), which
# Qt's own controls draw their focus frames in too, lighter or darker.
ACCENT_HUE = 216


def is_accent(r, g, b):
    h, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)
    return s > 0.45 and v > 0.3 and abs(h * 360 - ACCENT_HUE) < 12


def make_photos(folder, count=5):
    os.makedirs(folder, exist_ok=True)
    colours = ["#c0392b", "#f1c40f", "#27ae60", "#8e44ad", "#d35400", "#16a085"]  # none of the accent's hue
    for i in range(count):
        size = "1600x1067" if i % 2 == 0 else "1067x1600"
        subprocess.run(["/usr/bin/convert", "-size", size, f"gradient:{colours[i % 6]}-white",
                        os.path.join(folder, f"IMG_{i + 1:04d}.jpg")], check=True)


def ancestors(element, depth=5):
    found, acc = [], element.acc
    for _ in range(depth):
        try:
            acc = acc.parent
        except Exception:
            break
        if acc is None:
            break
        found.append(acc)
    return found


def has_focused_state(acc):
    try:
        import pyatspi
        return acc.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:
        return False


class Walk:
    def __init__(self, app, shots, texts):
        self.app, self.shots, self.t, self.n = app, shots, texts, 0

    def step(self, what):
        self.n += 1
        print(f"{self.n}. {what}", flush=True)

    def shot(self, name):
        path = os.path.join(self.shots, f"{self.n:02d}-{name}.png")
        self.app.screenshot(path)
        print(f"   screenshot {path}")
        return path

    def wait_for(self, test, what, timeout=20):
        end = time.time() + timeout
        while time.time() < end:
            try:
                found = test()
                if found:
                    return found
            except Exception:
                pass
            time.sleep(0.2)
        print(self.app.tree())
        raise SystemExit(f"gave up waiting for {what}")

    def focused(self):
        """The element a reader has the focus on: the deepest one in the focused state, a cell of
        a table counting only while a view above it has the keyboard (a table marks its current
        cell focused whether or not it has the keyboard itself)."""
        candidates = [e for e in self.app.all() if "focused" in e.states() and "showing" in e.states()]
        inner = [e for e in candidates
                 if not any(o.acc != e.acc and any(a == e.acc for a in ancestors(o, 8)) for o in candidates)]
        return [e for e in inner if e.role not in {"table cell", "tree item"} or
                any(has_focused_state(a) for a in ancestors(e, 4))]

    def focus_ring_pixels(self, shot, element, grow=9, inside=3):
        """Pixels of the accent colour in the band along the element's edge: from `grow` pixels
        outside it to `inside` pixels inside, where a focus ring is drawn (its content is not)."""
        x, y, w, h = element.extents()
        if w <= 0 or h <= 0:
            return 0
        left, top = max(0, x - grow), max(0, y - grow)
        box = f"{w + 2 * grow}x{h + 2 * grow}+{left}+{top}"
        out = subprocess.run(["/usr/bin/convert", shot, "-crop", box, "+repage", "-depth", "8", "txt:-"],
                             capture_output=True, text=True).stdout
        count = 0
        for line in out.splitlines()[1:]:
            try:
                at, colour = line.split(":", 1)
                px, py = (int(v) for v in at.split(","))
                r, g, b = (int(float(v)) for v in colour.split("(")[1].split(")")[0].split(",")[:3])
            except (IndexError, ValueError):
                continue
            sx, sy = left + px, top + py
            if x + inside <= sx < x + w - inside and y + inside <= sy < y + h - inside:
                continue
            count += is_accent(r, g, b)
        return count

    def expect_focus(self, name, roles, states=(), named=None, contains=None, drawn=True, within=None):
        """Takes a screenshot and checks what has the focus: exactly one element, named (`named`
        when given, or holding `contains`), of one of `roles`, in every state of `states`, with
        its focus ring drawn (unless `drawn` is False: the stage's photo, which takes the keys
        when nothing else does, is the focus itself)."""
        time.sleep(0.4)
        shot = self.shot(name)
        focus = self.wait_for(lambda: self.focused() or None, "an element with the focus", 5)
        if len(focus) != 1:
            raise SystemExit(f"the focus is on {len(focus)} elements: {focus}")
        element = focus[0]
        read = f"{element.role} {element.name!r} ({', '.join(sorted(element.states() & {'selected', 'checked', 'focused', 'busy'}))})"
        description = element.description
        print(f"   focus: {read}{' — ' + description if description else ''}")
        problems = []
        if not element.name:
            problems.append("it has no name")
        if named is not None and element.name != named:
            problems.append(f"it is not named {named!r}")
        if contains is not None and contains not in element.name and contains not in description:
            problems.append(f"its name and description lack {contains!r}")
        if element.role not in roles:
            problems.append(f"its role is not {' or '.join(roles)}")
        missing = set(states) - element.states()
        if missing:
            problems.append(f"it is not {', '.join(sorted(missing))}")
        if within is not None and not any(a == within.acc for a in ancestors(element, 10)):
            problems.append(f"it is not inside {within!r}")
        if drawn:
            ring = self.focus_ring_pixels(shot, element)
            x, y, w, h = element.extents()
            print(f"   focus ring: {ring} pixels around {w}×{h}")
            if ring < (w + h) // 2:
                problems.append("its focus is not drawn")
        if problems:
            raise SystemExit(f"step {self.n}: the focused {read}: " + "; ".join(problems))
        return element

    def reach(self, shot, roles, named, what, key="Tab"):
        """Tabs to the element of one of `roles` named `named` and checks its focus."""
        self.tab_to(lambda e: e.role in roles and e.name == named, what, key)
        return self.expect_focus(shot, roles, {"focused"}, named=named)

    def tab_to(self, test, what, key="Tab", limit=80):
        """Presses Tab (or `key`) until the focused element passes `test`."""
        seen = []
        for _ in range(limit):
            focus = self.focused()
            if len(focus) == 1 and test(focus[0]):
                return focus[0]
            seen.append(" + ".join(f"{e.role} {e.name!r}" for e in focus) or "nothing")
            self.app.key(key)
            time.sleep(0.15)
        raise SystemExit(f"{key} never reached {what}; it went to: " + "; ".join(dict.fromkeys(seen)))


def lock_folder(folder):
    """A folder the system refuses new files in, even for root (immutable where the file system
    allows it, else read-only)."""
    if os.geteuid() == 0 and subprocess.run(["chattr", "+i", folder], capture_output=True).returncode == 0:
        return
    os.chmod(folder, 0o555)


def unlock_folder(folder):
    subprocess.run(["chattr", "-i", folder], capture_output=True)
    os.chmod(folder, 0o755)


def fake_file_manager(env, shown):
    """org.freedesktop.FileManager1 on the app's session bus, recording ShowItems."""
    import dbus, dbus.service
    from dbus.mainloop.glib import DBusGMainLoop
    from gi.repository import GLib
    DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(env["DBUS_SESSION_BUS_ADDRESS"])

    class FileManager(dbus.service.Object):
        @dbus.service.method("org.freedesktop.FileManager1", in_signature="ass", out_signature="")
        def ShowItems(self, uris, startup):
            shown.extend(str(u) for u in uris)

        @dbus.service.method("org.freedesktop.FileManager1", in_signature="ass", out_signature="")
        def ShowFolders(self, uris, startup):
            shown.extend(str(u) for u in uris)

    name = dbus.service.BusName("org.freedesktop.FileManager1", bus)
    service = FileManager(bus, "/org/freedesktop/FileManager1")
    loop = GLib.MainLoop()
    threading.Thread(target=loop.run, daemon=True).start()
    return name, service  # the name is given up when these are collected: keep them


def save_through_dialog(app, w, folder):
    """The save dialog proposes a name, selected in its focused name field: typed over with the
    whole path, the file goes to `folder` under that name."""
    dialog = w.wait_for(lambda: [e for e in app.all(role="dialog") if "showing" in e.states()], "the save dialog")[0]
    field = w.expect_focus("save-dialog", {"text"}, {"focused", "editable"}, within=dialog, drawn=False)
    name = field.text() or "framed.jpeg"
    print(f"   the dialog proposes {name!r}")
    app.key("ctrl+a")
    app.type(os.path.join(folder, os.path.basename(name)))
    app.key("Return")


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("program")
    p.add_argument("--shots", default=tempfile.mkdtemp(prefix="walkthrough-"))
    p.add_argument("--lang", default="zh-Hans", choices=sorted(TEXTS))
    p.add_argument("--appearance", default="light", choices=["light", "dark"])
    a = p.parse_args()
    os.makedirs(a.shots, exist_ok=True)
    home = tempfile.mkdtemp(prefix="walkthrough-home-")
    photos = os.path.join(home, "Pictures", "Trip")
    exports = os.path.join(home, "Exports")
    make_photos(photos)
    os.makedirs(exports)
    os.makedirs(os.path.join(home, "config", "Borealith"), exist_ok=True)
    with open(os.path.join(home, "config", "Borealith", "defaults.json"), "w") as f:
        json.dump({"language": a.lang, "appearance": a.appearance}, f)
    texts = TEXTS[a.lang]
    shown = []

    with App([a.program], home=home, env={"HOME": home}) as app:
        w = Walk(app, a.shots, texts)
        file_manager = fake_file_manager(app.env, shown)  # noqa: F841 (kept for the bus name)
        w.wait_for(lambda: app.all(role="frame"), "the main window")
        time.sleep(1)
        w.shot("start")

        w.step("add a folder: Ctrl+O, type its path, Return to enter it and Return to import it")
        app.key("ctrl+o")
        w.wait_for(lambda: [e for e in app.all(role="text") if e.states() >= {"focused"}],
                   "the focused name field of the folder dialog")
        w.expect_focus("folder-dialog", {"text"}, {"focused", "editable"}, drawn=False)
        app.type(photos)
        app.key("Return")
        time.sleep(0.5)
        app.key("Return")
        tiles = w.wait_for(lambda: app.all(contains="IMG_", role="push button"), "the photo tiles")
        time.sleep(1.5)
        print(f"   {len(tiles)} photos listed")
        w.shot("folder-added")

        w.step("move to the third photo: Tab to the photos, then → twice")
        w.tab_to(lambda e: e.role == "push button" and e.name.startswith("IMG_"), "a photo")
        app.key("Right")
        app.key("Right")
        third = w.expect_focus("third-photo", {"push button"}, {"focused"}, contains=texts["place"].format(3, 5))

        w.step("open it: Return")
        app.key("Return")
        w.wait_for(lambda: app.all(name=third.name, role="image"), "the photo on the stage")
        time.sleep(0.8)
        w.expect_focus("stage", {"image"}, {"focused"}, named=third.name, drawn=False)

        w.step("frame it: Ctrl+E")
        app.key("ctrl+e")
        w.wait_for(lambda: app.all(name=texts["set"], role="list"), "the filmstrip")
        time.sleep(1.5)
        w.expect_focus("framing", {"image"}, {"focused"}, named=third.name, drawn=False)

        w.step("pick another template: Tab to the template strip, then →")
        strip = app.find(name=texts["strip"])
        before = w.tab_to(lambda e: e.role == "push button" and any(x == strip.acc for x in ancestors(e, 6)),
                          "the template strip")
        app.key("Right")
        time.sleep(1)
        after = w.expect_focus("template", {"push button"}, {"focused", "selected"}, within=strip)
        if after.name == before.name:
            raise SystemExit("→ did not move to another template")
        print(f"   template {before.name!r} → {after.name!r}")

        w.step("change two options: Tab into the inspector, → on its variant picker, Space on a chip")
        picker = w.tab_to(lambda e: e.role == "radio button" and "checked" in e.states() and
                          e.extents()[0] > strip.extents()[0] + strip.extents()[2] - 10, "the inspector's variant picker")
        app.key("Right")
        time.sleep(0.8)
        variant = w.expect_focus("variant", {"radio button"}, {"focused", "checked"})
        if variant.name == picker.name:
            raise SystemExit("→ chose no other variant")
        chip = w.tab_to(lambda e: e.role == "check box", "a chip of the inspector")
        was = "checked" in chip.states()
        app.key("space")
        time.sleep(0.8)
        toggled = w.expect_focus("chip", {"check box"}, {"focused"}, named=chip.name)
        if ("checked" in toggled.states()) == was:
            raise SystemExit(f"Space did not flip {chip.name!r}")

        w.step("next photo: Shift+Tab back to the filmstrip, then →")
        filmstrip = app.find(name=texts["set"], role="list")
        w.tab_to(lambda e: e.role == "list item" and any(x == filmstrip.acc for x in ancestors(e, 3)),
                 "the filmstrip", key="shift+Tab")
        app.key("Right")
        time.sleep(1.5)
        # Its name is kept as text: the filmstrip's element goes away with the stage.
        fourth = w.expect_focus("next-photo", {"list item"}, {"focused", "selected"}, within=filmstrip).name
        w.wait_for(lambda: app.all(name=fourth, role="image"), "the next photo on the stage")

        w.step("export it: Ctrl+Return, into the exports folder")
        app.key("ctrl+Return")
        time.sleep(1)
        save_through_dialog(app, w, exports)
        written = w.wait_for(lambda: glob.glob(os.path.join(exports, "**", "*.*"), recursive=True),
                             "the exported file", 60)
        print(f"   written: {written}")
        time.sleep(1)
        w.shot("exported")

        w.step("reveal the file: Tab to the notice's button and press Space")
        w.reach("reveal-button", {"push button"}, texts["reveal"], "the notice's reveal button")
        app.key("space")
        w.wait_for(lambda: shown, "the file manager to be asked")
        print(f"   the file manager was asked to show {shown}")
        w.shot("revealed")

        w.step("back to the library: Tab to Back to Library and press Space")
        w.reach("back-button", {"push button"}, texts["back"], "Back to Library")
        app.key("space")
        time.sleep(1.5)
        w.wait_for(lambda: not [e for e in app.all(role="image", name=fourth) if "showing" in e.states()],
                   "the stage to close")
        w.expect_focus("library", {"push button"}, {"focused"}, named=fourth)

        w.step("settings: Ctrl+,")
        app.key("ctrl+comma")
        window = w.wait_for(lambda: [e for e in app.all(role="frame", name=texts["settings"]) if "showing" in e.states()],
                            "the settings window")[0]
        time.sleep(0.8)
        w.shot("settings")

        # The picker lists English first, then Simplified Chinese and the others.
        towards = "Up" if a.lang == "zh-Hans" else "Down"
        w.step(f"the other language: Tab to the language picker and press {'↑' if towards == 'Up' else '↓'}")
        w.reach("language-picker", {"combo box"}, texts["language"], "the language picker")
        app.key(towards)
        time.sleep(1.5)
        other = TEXTS["en" if a.lang == "zh-Hans" else "zh-Hans"]
        w.wait_for(lambda: app.all(role="frame", name=texts["other-settings"]), "the window in the other language")
        w.expect_focus("language-chosen", {"combo box"}, {"focused"}, named=other["language"])

        w.step("close the settings: Escape")
        app.key("Escape")
        w.wait_for(lambda: not [e for e in app.all(role="frame", name=texts["other-settings"]) if "showing" in e.states()],
                   "the settings window to close")
        w.shot("settings-closed")
        del window

        w.step("export into a folder that refuses writes: the notice says why")
        app.key("Return")  # the library's current photo opens
        time.sleep(1)
        app.key("ctrl+e")
        time.sleep(1.5)
        refusing = os.path.join(home, "Refusing")
        os.makedirs(refusing)
        lock_folder(refusing)
        try:
            app.key("ctrl+Return")
            save_through_dialog(app, w, refusing)
            unwritable = other["unwritable"]
            notice = w.wait_for(lambda: [e for e in app.all(role="alert") if "showing" in e.states() and
                                         unwritable in (e.name or "")], "the failure notice", 30)[0]
            print(f"   notice: {notice.name!r}")
            w.shot("refused")
            if [b for b in app.all(name=other["reveal"], role="push button") if "showing" in b.states()]:
                raise SystemExit("a failed export offered to reveal files")
            if os.listdir(refusing):
                raise SystemExit("a failed export wrote a file")
            app.key("Return")  # its one button, "OK", has the focus
            w.wait_for(lambda: not [e for e in app.all(role="alert") if "showing" in e.states()],
                       "the notice to close")
        finally:
            unlock_folder(refusing)
        app.quit()
    print(f"done; screenshots in {a.shots}")


if __name__ == "__main__":
    main()
