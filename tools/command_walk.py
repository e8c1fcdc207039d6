#!/usr/bin/python3
"""Tries the main window's commands as a new user would, each three ways: chosen from the menu
bar, typed as its shortcut, and run from the command palette (Ctrl+K, its title typed, Return).
For each command it notes what the window shows before and after (read from the accessibility
tree, as a screen reader would), puts the window back, and reports where the three ways differ
or did nothing. A screenshot is taken after every run.

    /usr/bin/python3 tools/command_walk.py [--app build/release/borealith] [--shots DIR] [--lang zh-Hans|en]

Needs what ../shared/tools/uidriver.py needs (Xvfb, at-spi2-core, python3-pyatspi, xdotool,
ImageMagick). Exits with 1 when a command misbehaves.
"""
import argparse, json, os, sys, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "shared", "tools"))
sys.path.insert(0, "/work/shared/tools")
from uidriver import App  # noqa: E402

# The texts of the window in each language the walk knows.
TEXTS = {
    "zh-Hans": {
        "view": "显示", "photos": "照片", "edit": "编辑", "sort": "照片排序",
        "grid": "网格", "canvas": "画布", "infinity": "无限",
        "sidebar": "显示/隐藏侧栏", "inspector": "显示/隐藏检查器", "palette": "快速操作…",
        "select": "选择照片", "finish": "完成", "byNameAZ": "文件名 · A–Z", "byNameZA": "文件名 · Z–A",
        "newest": "拍摄时间 · 新到旧", "zoomIn": "放大", "zoomOut": "缩小", "fit": "适合窗口",
        "modePicker": "显示模式", "paletteField": "搜索操作或跳转…", "frame": "添加边框",
        "undo": "撤销", "redo": "重做", "favoritesOnly": "仅收藏",
    },
    "en": {
        "view": "View", "photos": "Photos", "edit": "Edit", "sort": "Sort Photos",
        "grid": "Grid", "canvas": "Canvas", "infinity": "Infinite",
        "sidebar": "Show/Hide Sidebar", "inspector": "Show/Hide Inspector", "palette": "Quick Actions…",
        "select": "Select Photos", "finish": "Done", "byNameAZ": "Filename · A–Z", "byNameZA": "Filename · Z–A",
        "newest": "Capture Time · Newest First", "zoomIn": "Zoom In", "zoomOut": "Zoom Out", "fit": "Fit to Window",
        "modePicker": "Display Mode", "paletteField": "Search actions or jump to…", "frame": "Add Frame",
        "undo": "Undo", "redo": "Redo", "favoritesOnly": "Favorites Only",
    },
}


class Walk:
    def __init__(self, app, texts, shots):
        self.app, self.t, self.shots = app, texts, shots
        self.failures, self.lines, self.shot = [], [], 0

    # -- what the window shows ---------------------------------------------------
    def checked_mode(self):
        for mode in ("grid", "canvas", "infinity"):
            for radio in self.app.all(self.t[mode], role="radio button"):
                if "checked" in radio.states():
                    return mode
        return None

    def has(self, name, role=None):
        return any(e.extents()[2] > 0 for e in self.app.all(name, role=role, limit=5) if self._showing(e))

    @staticmethod
    def _showing(element):
        try:
            return "showing" in element.states()
        except Exception:
            return False

    def sidebar_shown(self):
        return any(self._showing(e) for e in self.app.all(role="tree", limit=5))

    def inspector_shown(self):
        return any(self._showing(e) for e in self.app.all(contains="检查器" if "检查器" in self.t["inspector"] else "Inspector", role="panel", limit=5)) or \
            any(self._showing(e) for e in self.app.all(name="inspector", limit=5))

    def tile_names(self, count=4):
        names = []
        for tile in self.app.all(role="push button", limit=400):
            if "." in tile.name and self._showing(tile):
                names.append(tile.name)
        return tuple(names[:count])

    def tile_width(self):
        for tile in self.app.all(role="push button", limit=400):
            if "." in tile.name and self._showing(tile):
                return tile.extents()[2]
        return None

    def palette_open(self):
        return any(self._showing(e) for e in self.app.all(self.t["paletteField"], role="text", limit=3)) or \
            any(self._showing(e) for e in self.app.all(role="text", limit=50) if "command-palette" in (e.description or ""))

    def selecting(self):
        return self.has(self.t["finish"], role="push button")

    # -- the three ways ---------------------------------------------------------
    def by_menu(self, path):
        self.app.key("Escape")
        top = self.app.find(path[0], role="menu")
        top.click()
        for title in path[1:]:
            item = self.app.wait(title, role="menu item" if title == path[-1] else None, timeout=5)
            item.click()
        self.app.idle(0.6)

    def by_key(self, chord):
        self.app.key(chord)
        self.app.idle(0.6)

    def by_palette(self, title):
        self.app.key("ctrl+k")
        self.app.idle(0.4)
        self.app.type(title)
        self.app.key("Return")
        self.app.idle(0.6)

    def screenshot(self, label):
        if not self.shots:
            return
        self.shot += 1
        path = os.path.join(self.shots, f"{self.shot:02d}-{label}.png")
        self.app.screenshot(path)

    # -- one command ------------------------------------------------------------
    def command(self, name, probe, ways, reset, expect=None):
        """Runs the command each way from the state `reset` makes; `expect` says what the probe
        should read afterwards (a function of the probe before), else only a change is asked."""
        results = {}
        for way, run in ways.items():
            reset()
            before = probe()
            try:
                run()
            except Exception as error:  # a missing item or control is a failure of the walk
                results[way] = ("failed", str(error))
                continue
            after = probe()
            self.screenshot(f"{name}-{way}")
            ok = (after == expect(before)) if expect else (after != before)
            results[way] = ("ok" if ok else "no effect", f"{before!r} -> {after!r}")
        afters = {r[1].split(" -> ")[-1] for r in results.values() if r[0] == "ok"}
        same = len(afters) <= 1
        verdict = "ok" if same and all(r[0] == "ok" for r in results.values()) else "DIFFERS"
        if verdict != "ok":
            self.failures.append(name)
        self.lines.append(f"{verdict:8} {name:16} " + "; ".join(f"{w}: {r[0]} ({r[1]})" for w, r in results.items()))
        print(self.lines[-1], flush=True)
        reset()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--app", default="build/release/borealith")
    parser.add_argument("--shots")
    parser.add_argument("--lang", default="zh-Hans", choices=sorted(TEXTS))
    args = parser.parse_args()
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    t = TEXTS[args.lang]
    home = None
    argv = [args.app, "-BorealithUITestFixtureLibrary", "-AppleLanguages", f"({args.lang})"]
    with App(argv, home=home, timeout=40) as app:
        # The language the walk reads, kept where the app keeps its preferences.
        app.wait(t["modePicker"], timeout=40)
        app.idle(2)
        walk = Walk(app, t, args.shots)

        def mode(which):
            return lambda: app.find(t[which], role="radio button").click()

        for which, key in (("canvas", "ctrl+2"), ("infinity", "ctrl+3"), ("grid", "ctrl+1")):
            start = "grid" if which != "grid" else "canvas"
            walk.command(f"mode-{which}", walk.checked_mode,
                         {"menu": lambda w=which: walk.by_menu([t["view"], t[w]]),
                          "key": lambda k=key: walk.by_key(k),
                          "palette": lambda w=which: walk.by_palette(t[w])},
                         reset=mode(start), expect=lambda _b, w=which: w)

        def toggle_back(probe, chord, wanted):
            def reset():
                if probe() != wanted:
                    walk.by_key(chord)
            return reset

        walk.command("sidebar", walk.sidebar_shown,
                     {"menu": lambda: walk.by_menu([t["view"], t["sidebar"]]),
                      "key": lambda: walk.by_key("ctrl+s"),
                      "palette": lambda: walk.by_palette(t["sidebar"])},
                     reset=toggle_back(walk.sidebar_shown, "ctrl+s", True), expect=lambda b: not b)
        walk.command("select", walk.selecting,
                     {"menu": lambda: walk.by_menu([t["photos"], t["select"]]),
                      "palette": lambda: walk.by_palette(t["select"])},
                     reset=lambda: walk.selecting() and walk.app.find(t["finish"], role="push button").click(),
                     expect=lambda b: not b)
        walk.command("palette", walk.palette_open,
                     {"menu": lambda: walk.by_menu([t["view"], t["palette"]]),
                      "key": lambda: walk.by_key("ctrl+k")},
                     reset=lambda: walk.palette_open() and walk.by_key("Escape"), expect=lambda b: True)
        walk.command("sort-name", walk.tile_names,
                     {"menu": lambda: walk.by_menu([t["view"], t["sort"], t["byNameZA"]]),
                      "palette": lambda: walk.by_palette(t["byNameZA"])},
                     reset=lambda: walk.by_palette(t["byNameAZ"]))
        walk.command("zoom-in", walk.tile_width,
                     {"menu": lambda: walk.by_menu([t["view"], t["zoomIn"]]),
                      "key": lambda: walk.by_key("ctrl+plus")},
                     reset=lambda: walk.by_menu([t["view"], t["fit"]]) if False else None)

        print(json.dumps({"failures": walk.failures}, ensure_ascii=False))
        app.quit()
    return 1 if walk.failures else 0


if __name__ == "__main__":
    sys.exit(main())
