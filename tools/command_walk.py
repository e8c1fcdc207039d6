#!/usr/bin/python3
"""Tries the main window's commands as a new user would, each the ways it is offered: chosen from
the menu bar, typed as its shortcut, and run from the command palette (Ctrl+K, its title typed,
Return). Before each try the window is put back in the same state; what it shows afterwards is
read from its accessibility tree, as a screen reader would. A command passes when every way
changed what it should and all ways left the window alike. A screenshot follows every try.

    /usr/bin/python3 tools/command_walk.py [--app build/release/borealith] [--shots DIR]

The app runs on the UI-test fixture library in a private home, in English (the texts below).
Needs what ../shared/tools/uidriver.py needs. Exits with 1 when a command misbehaves.
"""
import argparse, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "shared", "tools"))
sys.path.insert(0, "/work/shared/tools")
from uidriver import App  # noqa: E402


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
        return any(self.showing(e) for e in self.app.all(name, role=role, contains=contains, limit=20))

    def menu_item(self, *path):
        """A menu bar item, found through its menus whether they are open or not."""
        scope = None
        for title in path:
            scope = self.app.find(title, role="menu item", within=scope)
        return scope

    def checked(self, *path):
        return "checked" in self.menu_item(*path).states()

    def mode(self):
        return next((m for m in ("Grid", "Canvas", "Infinity")
                     if "checked" in self.app.find(m, role="radio button").states()), None)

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
        self.app.find(path[0], role="menu item").click()
        for title in path[1:]:
            self.app.idle(0.3)
            self.menu_item(*path[: path.index(title) + 1]).click()
        self.app.idle(0.6)

    def by_key(self, chord):
        self.app.key(chord)
        self.app.idle(0.6)

    def by_palette(self, query, downs=0):
        """Types `query` into the palette and runs the row `downs` below the first."""
        self.app.key("ctrl+k")
        self.app.idle(0.5)
        self.app.type(query)
        for _ in range(downs):
            self.app.key("Down")
        self.app.key("Return")
        self.app.idle(0.8)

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
                self.app.screenshot(os.path.join(self.shots, f"{self.shot:02d}-{name}-{way}.png"))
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
    args = parser.parse_args()
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    with App([args.app, "-BorealithUITestFixtureLibrary"], env={"LANGUAGE": "en", "LANG": "en_US.UTF-8"},
             timeout=60) as app:
        app.wait("Display Mode", timeout=60)
        app.idle(3)
        walk = Walk(app, args.shots)
        c = walk.command

        def choose_mode(mode):
            return lambda: walk.mode() != mode and app.find(mode, role="radio button").click()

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
            panes = app.all("Library Information", role="filler", limit=3) + app.all("Photo Information", role="filler", limit=3)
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
            photos = walk.app.find("Photos", role="menu item")
            return bool(walk.app.all("Done Selecting", role="menu item", within=photos, limit=1))
        c("select", selecting,
          {"menu": lambda: walk.by_menu("Photos", "Select Photos"), "palette": lambda: walk.by_palette("Select Photos")},
          reset=lambda: selecting() and walk.by_menu("Photos", "Done Selecting"), expect=lambda before, after: after == (not before))

        c("zoom-in", walk.tile_width,
          {"menu": lambda: walk.by_menu("View", "Zoom In"), "key": lambda: walk.by_key("ctrl+equal")},
          reset=lambda: (walk.by_menu("View", "Thumbnail Size", "Small"), walk.by_menu("View", "Thumbnail Size", "Medium")),
          expect=lambda before, after: before and after and after > before)

        # On the stage: framing, and the history of a frame's settings.
        def enabled(*path):
            return "enabled" in walk.menu_item(*path).states()

        def open_stage():
            if not walk.shown("Back to Library", role="push button"):
                walk.tiles()[0].click()
                app.idle(1.5)

        def not_framing():
            open_stage()
            if enabled("File", "Export…"):
                walk.by_key("ctrl+e")  # on the stage the same command ends framing
        c("frame", lambda: enabled("File", "Export…"),
          {"menu": lambda: walk.by_menu("Photos", "Add Frame"), "key": lambda: walk.by_key("ctrl+e"),
           "palette": lambda: walk.by_palette("Add Frame")},
          reset=not_framing, expect=lambda before, after: after and not before)

        def history_item(verb):
            edit = app.find("Edit", role="menu item")
            return next(e.name for e in app.all(role="menu item", within=edit, limit=50) if e.name.startswith(verb))

        def undo_title():
            # Read as the menu shows it: its titles are brought up to date as it opens.
            app.find("Edit", role="menu item").click()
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
          reset=with_a_step, expect=lambda before, after: before == "Redo" and after != "Redo")

        app.quit()
    print("failures:", ", ".join(walk.failures) or "none")
    return 1 if walk.failures else 0


if __name__ == "__main__":
    sys.exit(main())
