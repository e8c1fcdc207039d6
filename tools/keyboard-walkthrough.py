#!/usr/bin/python3
"""A new user's first framed photo, done with the keyboard and the accessibility tree only:
add a folder, open a photo, frame it, pick a template, pick the third photo of the filmstrip,
export it and reveal the exported file; then export into a folder that refuses writes and read
why. Every step is found by name and role in the tree (as a
screen reader finds it), acted on with a key or the element's own action, and photographed.

    tools/keyboard-walkthrough.py build/debug/borealith --shots /tmp/walk [--lang en|zh-Hans]

Needs ../shared/tools/uidriver.py (or UIDRIVER=path) and what it needs. Prints each step and
exits non-zero at the first step that cannot be done. The file manager is stood in for by a
small service on the private session bus that records what it is asked to show.
"""
import argparse, glob, json, os, subprocess, sys, tempfile, threading, time

HERE = os.path.dirname(os.path.abspath(__file__))
for candidate in (os.environ.get("UIDRIVER", ""), os.path.join(HERE, "../../shared/tools"),
                  os.path.join(HERE, "../../../shared/tools"), "/work/shared/tools"):
    if candidate and os.path.exists(os.path.join(candidate, "uidriver.py")):
        sys.path.insert(0, candidate)
        break
from uidriver import App  # noqa: E402

TEXTS = {  # what the interface says, by language
    "zh-Hans": {"set": "同组照片", "export": "导出", "reveal": "在访达中显示", "frame": "边框模板",
                "unwritable": "没有写入该目录的权限"},
    "en": {"set": "Photos in This Set", "export": "Export", "reveal": "Show in File Manager", "frame": "Frame Templates",
           "unwritable": "the folder is not writable"},
}


def make_photos(folder, count=5):
    os.makedirs(folder, exist_ok=True)
    colours = ["#c0392b", "#2980b9", "#27ae60", "#8e44ad", "#d35400", "#16a085"]
    for i in range(count):
        size = "1600x1067" if i % 2 == 0 else "1067x1600"
        subprocess.run(["/usr/bin/convert", "-size", size, f"gradient:{colours[i % 6]}-white",
                        os.path.join(folder, f"IMG_{i + 1:04d}.jpg")], check=True)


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


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("program")
    p.add_argument("--shots", default=tempfile.mkdtemp(prefix="walkthrough-"))
    p.add_argument("--lang", default="zh-Hans", choices=sorted(TEXTS))
    a = p.parse_args()
    os.makedirs(a.shots, exist_ok=True)
    home = tempfile.mkdtemp(prefix="walkthrough-home-")
    photos = os.path.join(home, "Pictures", "Trip")
    exports = os.path.join(home, "Exports")
    make_photos(photos)
    os.makedirs(exports)
    os.makedirs(os.path.join(home, "config", "Borealith"), exist_ok=True)
    with open(os.path.join(home, "config", "Borealith", "defaults.json"), "w") as f:
        json.dump({"language": a.lang}, f)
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
        field = w.wait_for(lambda: [e for e in app.all(role="text") if e.states() >= {"focused"}],
                           "the focused name field of the folder dialog")[0]
        w.shot("folder-dialog")
        app.type(photos)
        app.key("Return")
        time.sleep(0.5)
        app.key("Return")
        tiles = w.wait_for(lambda: app.all(contains="IMG_", role="push button"), "the photo tiles")
        time.sleep(1)
        w.shot("folder-added")
        print(f"   {len(tiles)} photos listed: {[t.name for t in tiles]}")

        w.step("open the first photo with its press action")
        first = sorted(tiles, key=lambda t: t.name)[0]
        first.do("Press")
        image = w.wait_for(lambda: app.all(name=first.name, role="image"), "the photo on the stage")[0]
        time.sleep(0.8)
        w.shot("stage")
        print(f"   stage image {image.name!r}, description {image.description!r}")

        w.step("frame it: Ctrl+E")
        app.key("ctrl+e")
        strip = w.wait_for(lambda: app.all(name=texts["set"], role="list"), "the filmstrip")[0]
        time.sleep(1)
        w.shot("framing")

        w.step("pick a template: Tab to the template strip, then → twice")
        templates = w.wait_for(lambda: app.all(name=texts["frame"]), "the template strip")[0]
        cells = [c for c in app.all(role="push button", within=templates) if c.name]
        before = [c.name for c in cells if "selected" in c.states()]
        for _ in range(60):
            if any("focused" in e.states() for e in [templates]):
                break
            app.key("Tab")
        app.key("Right")
        app.key("Right")
        time.sleep(1)
        after = [c.name for c in app.all(role="push button", within=templates) if "selected" in c.states()]
        print(f"   template {before} → {after}")
        w.shot("template")

        w.step("pick the third photo of the filmstrip with its press action")
        items = [c for c in strip.children() if c.role == "list item"]
        print(f"   filmstrip: {[(i.name, i.description) for i in items]}")
        third = items[2]
        third.do("Press")
        w.wait_for(lambda: "selected" in third.states(), "the third photo to be current")
        w.wait_for(lambda: app.all(name=third.name, role="image"), "the third photo on the stage")
        time.sleep(1)
        w.shot("third-photo")

        w.step("export it: Ctrl+Return, into the exports folder")
        app.key("ctrl+Return")
        time.sleep(1)
        w.shot("export-asked")
        dialog = [e for e in app.all(role="dialog") if "showing" in e.states()]
        if dialog:
            # The save dialog proposes a name, selected in its focused name field: typed over
            # with the whole path, the file goes to the exports folder under that name.
            field = [e for e in app.all(role="text", within=dialog[0]) if "focused" in e.states()]
            name = field[0].text() if field else "framed.jpeg"
            print(f"   the dialog proposes {name!r}")
            app.key("ctrl+a")
            app.type(os.path.join(exports, os.path.basename(name)))
            app.key("Return")
        written = w.wait_for(lambda: glob.glob(os.path.join(exports, "**", "*.*"), recursive=True) or
                             glob.glob(os.path.join(home, "**", "*framed*"), recursive=True), "the exported file", 60)
        print(f"   written: {written}")
        time.sleep(1)
        w.shot("exported")

        w.step("reveal the file from the export notice")
        reveal = [b for b in app.all(name=texts["reveal"], role="push button") if "showing" in b.states()]
        if not reveal:
            print("   no export notice with a reveal button on show")
            raise SystemExit(3)
        reveal[0].do("Press")
        w.wait_for(lambda: shown, "the file manager to be asked")
        print(f"   the file manager was asked to show {shown}")
        w.shot("revealed")

        w.step("export it again into a folder that refuses writes: the notice says why")
        refusing = os.path.join(home, "Refusing")
        os.makedirs(refusing)
        lock_folder(refusing)
        try:
            app.key("ctrl+Return")
            dialog = w.wait_for(lambda: [e for e in app.all(role="dialog") if "showing" in e.states()],
                                "the save dialog")[0]
            field = [e for e in app.all(role="text", within=dialog) if "focused" in e.states()]
            name = field[0].text() if field else "framed.jpeg"
            app.key("ctrl+a")
            app.type(os.path.join(refusing, os.path.basename(name)))
            app.key("Return")
            notice = w.wait_for(lambda: [e for e in app.all(role="alert") if "showing" in e.states() and
                                         texts["unwritable"] in (e.name or "")], "the failure notice", 30)[0]
            print(f"   notice: {notice.name!r}")
            w.shot("refused")
            reveal = [b for b in app.all(name=texts["reveal"], role="push button") if "showing" in b.states()]
            if reveal or os.listdir(refusing):
                raise SystemExit("a failed export offered files or wrote one")
            app.key("Return")  # its one button, "OK", has the focus
            w.wait_for(lambda: not [e for e in app.all(role="alert") if "showing" in e.states()],
                       "the notice to close")
        finally:
            unlock_folder(refusing)
        app.quit()
    print(f"done; screenshots in {a.shots}")


if __name__ == "__main__":
    main()
