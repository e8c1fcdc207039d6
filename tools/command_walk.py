#!/usr/bin/python3
"""Tries the main window's commands as a new user would, each the ways it is offered: chosen from
the menu bar, typed as its shortcut, run from the command palette (Ctrl+K, its title entered,
Return) and chosen from a context menu (a photo tile's, the stage's, the framing inspector's
"•••"). Before each try the window is put back in the same state; what it shows afterwards is read
from its accessibility tree, as a screen reader would, and what a command copied is read by
pasting it into the palette's field. A command passes when every way changed what it should and
all ways left the window alike. Every entry of the context menus must be one the walk knows, and
an entry that the menu bar also offers must do what the menu bar's item does. A screenshot
follows every try.

    /usr/bin/python3 tools/command_walk.py [--app build/release/borealith] [--shots DIR] [--language en|zh]

The app runs on the UI-test fixture library in a private home, in English or Simplified Chinese
(the texts below, and their translations). A palette query is typed key by key when it is plain
ASCII; a Chinese one is committed into the field whole, as an input method commits a word (through
the field's editable text: xdotool drops ideographs), and the field is read back before Return.
Needs what ../shared/tools/uidriver.py needs. Exits with 1 when a command misbehaves.
"""
import argparse, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "shared", "tools"))
sys.path.insert(0, "/work/shared/tools")
from uidriver import App, Element  # noqa: E402

# The texts the walk looks for, in the Chinese interface.
CHINESE = {
    "Display Mode": "显示模式", "Grid": "网格", "Canvas": "画布", "Infinity": "无限", "View": "显示",
    "Show/Hide Sidebar": "显示/隐藏侧栏", "Sidebar": "侧栏", "Show/Hide Inspector": "显示/隐藏检查器",
    "Library Information": "图库信息", "Photo Information": "照片信息", "Search actions": "搜索操作",
    "Quick Actions…": "快速操作…", "Sort Photos": "照片排序", "File Name · Z–A": "文件名 · Z–A",
    "File Name · A–Z": "文件名 · A–Z", "file name": "文件名", "Photos": "照片", "Select Photos": "选择照片",
    "Done Selecting": "完成选择", "Zoom In": "放大", "Thumbnail Size": "缩略图大小", "Small": "小",
    "Medium": "中", "Back to Library": "返回图库", "File": "文件", "Export…": "导出…", "Add Frame": "添加边框",
    "Edit": "编辑", "Undo": "撤销", "Redo": "重做", "film": "film", "Copy Frame Settings": "拷贝边框设置",
    "Paste Frame Settings": "粘贴边框设置", "Add to Favorites": "收藏", "Remove from Favorites": "取消收藏",
    "Open": "打开", "Copy": "拷贝", "Copy File Path": "拷贝文件路径", "Copy Shooting Parameters": "拷贝拍摄参数",
    "Show in File Manager": "在访达中显示", "Open With": "用其他应用打开", "Reload Thumbnail": "重新加载缩略图",
    "Done Framing": "完成边框", "Centre Photo": "照片居中", "Copy Settings": "拷贝设置", "Paste Settings": "粘贴设置",
    "More Settings": "更多设置",
}

# Every entry a context menu may show, and the menu bar's item that runs the same command (None
# for a command the menu bar does not offer).
PHOTO_MENU = {
    "Reload Thumbnail": None, "Open": None, "Add Frame": ("Photos", "Add Frame"), "Copy": ("Edit", "Copy"),
    "Copy File Path": None, "Copy Shooting Parameters": None, "Add to Favorites": None,
    "Remove from Favorites": None, "Show in File Manager": None, "Open With": None,
    "Select Photos": ("Photos", "Select Photos"),
}
STAGE_MENU = {
    "Add Frame": ("Photos", "Add Frame"), "Done Framing": None, "Copy Frame Settings": ("Edit", "Copy Frame Settings"),
    "Paste Frame Settings": ("Edit", "Paste Frame Settings"), "Centre Photo": None, "Add to Favorites": None,
    "Remove from Favorites": None, "Show in File Manager": None,
}
INSPECTOR_MENU = {"Copy Settings": ("Edit", "Copy Frame Settings"), "Paste Settings": ("Edit", "Paste Frame Settings")}
LANGUAGE = "en"


def t(text):
    """A text of the walk as the interface shows it."""
    return CHINESE.get(text, text) if LANGUAGE == "zh" else text


class Walk:
    def __init__(self, app, shots):
        self.app, self.shots = app, shots
        self.failures, self.shot = [], 0

    # -- what the window shows ------------------------------------------------------------
    @staticmethod
    def showing(element):
        try:
            return "showing" in element.states()
        except Exception:
            return False

    def shown(self, name=None, role=None, contains=None):
        name, contains = name and t(name), contains and t(contains)
        return any(self.showing(e) for e in self.app.all(name, role=role, contains=contains, limit=20))

    def menu_item(self, *path):
        """A menu bar item, found through its menus whether they are open or not."""
        scope = None
        for title in path:
            scope = self.app.find(t(title), role="menu item", within=scope)
        return scope

    def checked(self, *path):
        return "checked" in self.menu_item(*path).states()

    def mode(self):
        return next((m for m in ("Grid", "Canvas", "Infinity")
                     if "checked" in self.app.find(t(m), role="radio button").states()), None)

    def tiles(self):
        """The photos on screen, in reading order."""
        tiles = [(t.extents(), t) for t in self.app.all(role="push button", limit=2000)
                 if ".JPG" in t.name.upper() and self.showing(t)]
        return [t for e, t in sorted(tiles, key=lambda pair: (pair[0][1], pair[0][0])) if e[2] > 0]

    def first_tiles(self):
        return tuple(t.name for t in self.tiles()[:3])

    def tile_width(self):
        tiles = self.tiles()
        return tiles[0].extents()[2] if tiles else None

    # -- the ways to run a command ---------------------------------------------------------
    def by_menu(self, *path):
        self.app.find(t(path[0]), role="menu item").click()
        for title in path[1:]:
            self.app.idle(0.3)
            self.menu_item(*path[: path.index(title) + 1]).click()
        self.app.idle(0.6)

    def by_key(self, chord):
        self.app.key(chord)
        self.app.idle(0.6)

    def by_palette(self, query, downs=0):
        """Enters `query` into the palette and runs the row `downs` below the first."""
        self.app.key("ctrl+k")
        self.app.idle(0.5)
        self.enter_query(t(query))
        for _ in range(downs):
            self.app.key("Down")
        self.app.key("Return")
        self.app.idle(0.8)

    def palette_field(self):
        fields = [f for f in self.app.all(role="text", contains=t("Search actions"), limit=5) if self.showing(f)]
        if not fields:
            raise RuntimeError("the palette's field is not shown")
        return fields[0]

    def enter_query(self, query):
        field = self.palette_field()
        if query.isascii():
            self.app.type(query)
        else:
            field.acc.queryEditableText().setTextContents(query)
            self.app.idle()
        if field.text() != query:
            raise RuntimeError(f"the palette's field reads {field.text()!r}, not {query!r}")

    def clipboard_text(self):
        """The text a paste puts into a field: the palette's, opened for it and closed again."""
        self.app.key("ctrl+k")
        self.app.idle(0.5)
        field = self.palette_field()
        self.app.key("ctrl+v")
        text = field.text()
        self.app.key("Escape")
        self.app.idle(0.4)
        return text

    # -- context menus ---------------------------------------------------------------------
    def popup(self):
        """The context menu that is open, if one is (found under the widget it was opened from)."""
        return next((m for m in self.app.all(role="popup menu", limit=100) if self.showing(m)), None)

    def open_menu(self, opener):
        opener()
        self.app.idle(0.6)
        menu = self.popup()
        if menu is None:
            raise RuntimeError("no context menu opened")
        return menu

    def entries(self, opener):
        """The titles of a context menu's entries, and their enabled states; the menu is closed again."""
        menu = self.open_menu(opener)
        found = [(e.name, "enabled" in e.states()) for e in menu.children() if e.role == "menu item"]
        self.app.key("Escape")
        self.app.idle(0.4)
        return found

    def by_context(self, opener, title):
        menu = self.open_menu(opener)
        item = next((e for e in menu.children() if e.role == "menu item" and e.name == t(title)), None)
        if item is None:
            self.app.key("Escape")
            raise RuntimeError(f"the menu has no entry {t(title)!r}")
        item.click()
        self.app.idle(0.8)

    def inventory(self, name, opener, known):
        """Every entry of a context menu is one the walk knows; one the menu bar offers too is
        there under the same title."""
        try:
            shown = self.entries(opener)
        except Exception as error:
            self.failures.append(name)
            print(f"FAILED  {name:14} {error}", flush=True)
            return
        titles = {t(title): path for title, path in known.items()}
        problems = [f"{entry!r} is no command the walk knows" for entry, _ in shown if entry not in titles]
        for entry, _ in shown:
            path = titles.get(entry)
            if path and not self.app.all(t(path[-1]), role="menu item", within=self.menu_item(path[0]), limit=1):
                problems.append(f"{entry!r}: the menu bar has no {' › '.join(t(p) for p in path)}")
        if problems:
            self.failures.append(name)
        listed = ", ".join(e + ("" if enabled else " (off)") for e, enabled in shown)
        print(f"{'ok' if not problems else 'FAILED':7} {name:14} {listed}" + "".join(f"; {p}" for p in problems),
              flush=True)

    # -- one command ---------------------------------------------------------------------------
    def command(self, name, probe, ways, reset, expect):
        """Runs the command each way from the state `reset` makes; `expect(before, after)` says
        whether the window changed as it should. Every way must also leave the same state."""
        results, afters = {}, set()
        for way, run in ways.items():
            self.reset(reset)
            before = probe()
            try:
                run()
                after = probe()
            except Exception as error:
                results[way] = (False, f"failed: {error}")
                continue
            if self.shots:
                self.shot += 1
                self.app.screenshot(os.path.join(self.shots, f"{self.shot:02d}-{name}-{way.replace(' ', '-')}.png"))
            afters.add(repr(after))
            results[way] = (bool(expect(before, after)), f"{before!r} -> {after!r}")
        ok = all(passed for passed, _ in results.values()) and len(afters) <= 1
        if not ok:
            self.failures.append(name)
        print(f"{'ok' if ok else 'FAILED':7} {name:14} " + "; ".join(f"{w}: {r}" for w, (_, r) in results.items()),
              flush=True)
        self.reset(reset)

    def reset(self, reset):
        try:
            reset()
        except Exception as error:
            print(f"        (could not put the window back: {error})", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--app", default="build/release/borealith")
    parser.add_argument("--shots")
    parser.add_argument("--language", choices=("en", "zh"), default="en")
    args = parser.parse_args()
    global LANGUAGE
    LANGUAGE = args.language
    # xdotool types Chinese only under a UTF-8 locale; the app takes its language from LANGUAGE.
    env = {"LANGUAGE": "zh_CN" if LANGUAGE == "zh" else "en", "LANG": "zh_CN.UTF-8" if LANGUAGE == "zh" else "en_US.UTF-8",
           "LC_ALL": "C.UTF-8"}
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    with App([args.app, "-BorealithUITestFixtureLibrary"], env=env, timeout=60) as app:
        app.wait(t("Display Mode"), timeout=60)
        app.idle(3)
        walk = Walk(app, args.shots)
        c = walk.command

        def choose_mode(mode):
            return lambda: walk.mode() != mode and app.find(t(mode), role="radio button").click()

        for mode, key, other in (("Canvas", "ctrl+2", "Grid"), ("Infinity", "ctrl+3", "Grid"), ("Grid", "ctrl+1", "Canvas")):
            c(f"mode-{mode.lower()}", walk.mode,
              {"menu": lambda m=mode: walk.by_menu("View", m), "key": lambda k=key: walk.by_key(k),
               "palette": lambda m=mode: walk.by_palette(m)},
              reset=choose_mode(other), expect=lambda _, after, m=mode: after == m)

        def sidebar():
            return walk.shown("Sidebar", role="tree")
        c("sidebar", sidebar,
          {"menu": lambda: walk.by_menu("View", "Show/Hide Sidebar"), "key": lambda: walk.by_key("ctrl+s"),
           "palette": lambda: walk.by_palette("Show/Hide Sidebar")},
          reset=lambda: sidebar() or walk.by_key("ctrl+s"), expect=lambda before, after: after == (not before))

        def inspector():
            panes = (app.all(t("Library Information"), role="filler", limit=3) +
                     app.all(t("Photo Information"), role="filler", limit=3))
            # The pane, not the header's button of the same name.
            return any(walk.showing(p) and p.extents()[2] > 100 for p in panes)
        c("inspector", inspector,
          {"menu": lambda: walk.by_menu("View", "Show/Hide Inspector"), "key": lambda: walk.by_key("ctrl+alt+i"),
           "palette": lambda: walk.by_palette("Show/Hide Inspector")},
          reset=lambda: not inspector() or walk.by_key("ctrl+alt+i"), expect=lambda before, after: after == (not before))

        def palette_shown():
            return walk.shown(contains="Search actions")
        c("palette", palette_shown,
          {"menu": lambda: walk.by_menu("View", "Quick Actions…"), "key": lambda: walk.by_key("ctrl+k")},
          reset=lambda: palette_shown() and walk.by_key("Escape"), expect=lambda before, after: after and not before)

        choose_mode("Grid")()
        app.idle(1)

        def sort():
            return walk.checked("View", "Sort Photos", "File Name · Z–A"), walk.first_tiles()
        c("sort-name", sort,
          {"menu": lambda: walk.by_menu("View", "Sort Photos", "File Name · Z–A"),
           "palette": lambda: walk.by_palette("file name", downs=1)},
          reset=lambda: walk.by_menu("View", "Sort Photos", "File Name · A–Z"),
          expect=lambda before, after: after[0] and after[1] != before[1] and list(after[1]) == sorted(after[1], reverse=True))

        def selecting():
            photos = walk.app.find(t("Photos"), role="menu item")
            return bool(walk.app.all(t("Done Selecting"), role="menu item", within=photos, limit=1))
        c("select", selecting,
          {"menu": lambda: walk.by_menu("Photos", "Select Photos"), "palette": lambda: walk.by_palette("Select Photos")},
          reset=lambda: selecting() and walk.by_menu("Photos", "Done Selecting"), expect=lambda before, after: after == (not before))

        c("zoom-in", walk.tile_width,
          {"menu": lambda: walk.by_menu("View", "Zoom In"), "key": lambda: walk.by_key("ctrl+equal")},
          reset=lambda: (walk.by_menu("View", "Thumbnail Size", "Small"), walk.by_menu("View", "Thumbnail Size", "Medium")),
          expect=lambda before, after: before and after and after > before)

        # A photo tile's menu.
        def enabled(*path):
            return "enabled" in walk.menu_item(*path).states()

        def framing():
            return enabled("File", "Export…")

        def stage_image():
            images = [e for e in app.all(role="image", limit=200) if e.name and walk.showing(e) and e.extents()[2] > 200]
            return images[0] if images else None

        def staged():
            """The photo on the stage, and whether it is being framed; None in the library."""
            image = stage_image() if walk.shown("Back to Library", role="push button") else None
            return (image.name, framing()) if image else None

        def to_library():
            if framing():
                walk.by_key("ctrl+e")
            if walk.shown("Back to Library", role="push button"):
                next(b for b in app.all(t("Back to Library"), role="push button") if walk.showing(b)).click()
                app.idle(1.5)
            if selecting():
                walk.by_menu("Photos", "Done Selecting")

        to_library()
        tile = walk.tiles()[0].name  # the grid may scroll as photos open: the same tile, by its name

        def the_tile():
            return next(e for e in app.all(tile, role="push button", limit=5) if walk.showing(e))

        def tile_menu():
            the_tile().click(button=3)

        def stage_tile():
            the_tile().click()
            app.idle(1.5)
        walk.inventory("photo menu", tile_menu, PHOTO_MENU)
        c("tile-open", staged, {"photo menu": lambda: walk.by_context(tile_menu, "Open"),
                                "click": stage_tile},
          reset=to_library, expect=lambda before, after: before is None and after == (tile, False))
        c("tile-frame", staged,
          {"photo menu": lambda: walk.by_context(tile_menu, "Add Frame"),
           "menu": lambda: (stage_tile(), walk.by_menu("Photos", "Add Frame"))},
          reset=to_library, expect=lambda before, after: before is None and after == (tile, True))
        c("tile-select", selecting,
          {"photo menu": lambda: walk.by_context(tile_menu, "Select Photos"),
           "menu": lambda: walk.by_menu("Photos", "Select Photos")},
          reset=to_library, expect=lambda before, after: after and not before)

        def copy_first(entry):
            def reset():
                to_library()
                walk.by_context(tile_menu, entry)
            return reset
        c("tile-copy-path", walk.clipboard_text, {"photo menu": lambda: walk.by_context(tile_menu, "Copy File Path")},
          reset=copy_first("Copy Shooting Parameters"),
          expect=lambda before, after: after != before and os.path.isfile(after))
        c("tile-copy-data", walk.clipboard_text,
          {"photo menu": lambda: walk.by_context(tile_menu, "Copy Shooting Parameters")},
          reset=copy_first("Copy File Path"),
          expect=lambda before, after: os.path.isfile(before) and after and after != before)
        # The photo's copy holds its file and image, no text: a paste shows the clipboard was replaced.
        c("tile-copy", walk.clipboard_text,
          {"photo menu": lambda: walk.by_context(tile_menu, "Copy"),
           "menu": lambda: (stage_tile(), walk.by_menu("Edit", "Copy"))},
          reset=copy_first("Copy File Path"), expect=lambda before, after: os.path.isfile(before) and after != before)

        def favourite(opener):
            return lambda: any(title == t("Remove from Favorites") for title, _ in walk.entries(opener))

        def not_favourite(opener):
            return lambda: favourite(opener)() and walk.by_context(opener, "Remove from Favorites")
        c("tile-favorite", favourite(tile_menu),
          {"photo menu": lambda: walk.by_context(tile_menu, "Add to Favorites")},
          reset=lambda: (to_library(), not_favourite(tile_menu)()), expect=lambda before, after: after and not before)
        to_library()

        # On the stage: framing, and the history of a frame's settings.
        def open_stage():
            if not walk.shown("Back to Library", role="push button"):
                walk.tiles()[0].click()
                app.idle(1.5)

        def stage_menu():
            stage_image().click(button=3)

        open_stage()
        walk.inventory("stage menu", stage_menu, STAGE_MENU)

        def not_framing():
            open_stage()
            if enabled("File", "Export…"):
                walk.by_key("ctrl+e")  # on the stage the same command ends framing
        c("frame", framing,
          {"menu": lambda: walk.by_menu("Photos", "Add Frame"), "key": lambda: walk.by_key("ctrl+e"),
           "palette": lambda: walk.by_palette("Add Frame"), "stage menu": lambda: walk.by_context(stage_menu, "Add Frame")},
          reset=not_framing, expect=lambda before, after: after and not before)
        c("stage-favorite", favourite(stage_menu),
          {"stage menu": lambda: walk.by_context(stage_menu, "Add to Favorites"),
           "button": lambda: next(b for b in app.all(t("Add to Favorites"), role="push button")
                                  if walk.showing(b)).click()},
          reset=lambda: (open_stage(), not_favourite(stage_menu)()), expect=lambda before, after: after and not before)

        def start_framing():
            open_stage()
            if not framing():
                walk.by_key("ctrl+e")
                app.idle(1.5)
        start_framing()
        walk.inventory("framing menu", stage_menu, STAGE_MENU)
        c("finish-framing", framing,
          {"stage menu": lambda: walk.by_context(stage_menu, "Done Framing"), "key": lambda: walk.by_key("ctrl+e")},
          reset=start_framing, expect=lambda before, after: before and not after)

        # Frame settings, copied and pasted from the menu bar, the keys, the stage's menu and the
        # inspector's "•••" menu (which titles them its own way).
        def more_button():
            return next(b for b in app.all(t("More Settings"), role="push button") if walk.showing(b))

        def inspector_menu():
            more_button().click()

        def template():
            """The template's title at the head of the inspector."""
            row = Element(app, more_button().acc.parent)
            return next((e.name for e in row.children() if e.role == "filler" and e.name), None)

        def framed_with(*queries):
            def reset():
                start_framing()
                if not walk.shown("More Settings", role="push button"):
                    walk.by_key("ctrl+alt+i")
                for query in queries:
                    if query == "copy":
                        walk.by_key("ctrl+alt+c")
                    else:
                        walk.by_palette(query)
                        app.idle(1)
            return reset
        walk.inventory("inspector menu", inspector_menu, INSPECTOR_MENU)

        def then_round_trip(way):
            """A copy, then another template and a paste: the copied template comes back."""
            return lambda: (way(), walk.by_palette("film"), app.idle(1), walk.by_key("ctrl+alt+v"), app.idle(1))
        copies = {"menu": lambda: walk.by_menu("Edit", "Copy Frame Settings"), "key": lambda: walk.by_key("ctrl+alt+c"),
                  "stage menu": lambda: walk.by_context(stage_menu, "Copy Frame Settings"),
                  "inspector menu": lambda: walk.by_context(inspector_menu, "Copy Settings")}
        c("copy-frame", template, {way: then_round_trip(run) for way, run in copies.items()},
          reset=framed_with("film", "copy", "gallery"), expect=lambda before, after: before and after == before)
        gallery = []

        def film_after_gallery():
            framed_with("gallery", "copy")()
            gallery[:] = [template()]
            framed_with("film")()
        c("paste-frame", template,
          {"menu": lambda: walk.by_menu("Edit", "Paste Frame Settings"), "key": lambda: walk.by_key("ctrl+alt+v"),
           "stage menu": lambda: walk.by_context(stage_menu, "Paste Frame Settings"),
           "inspector menu": lambda: walk.by_context(inspector_menu, "Paste Settings")},
          reset=film_after_gallery, expect=lambda before, after: before != after and after == gallery[0])

        def history_item(verb):
            edit = app.find(t("Edit"), role="menu item")
            return next(e.name for e in app.all(role="menu item", within=edit, limit=50) if e.name.startswith(t(verb)))

        def undo_title():
            # Read as the menu shows it: its titles are brought up to date as it opens.
            app.find(t("Edit"), role="menu item").click()
            app.idle(0.5)
            title = history_item("Redo")
            app.key("Escape")
            return title

        def with_a_step():
            open_stage()
            if not enabled("File", "Export…"):
                walk.by_key("ctrl+e")
                app.idle(1.5)
            walk.by_palette("film")
            app.idle(1.5)
        c("undo", undo_title,
          {"menu": lambda: walk.by_menu("Edit", history_item("Undo")),
           "key": lambda: walk.by_key("ctrl+z")},
          reset=with_a_step, expect=lambda before, after: before == t("Redo") and after != t("Redo"))

        app.quit()
    print("failures:", ", ".join(walk.failures) or "none")
    return 1 if walk.failures else 0


if __name__ == "__main__":
    sys.exit(main())
