#!/usr/bin/python3
"""The mouse wheel over the framing inspector, as a person scrolling past its controls: for every
template of the template strip (with the advanced parameters open), the pointer rests over the
inspector's column while the wheel turns it from top to bottom and back. Every control's value
(switches, segments, pickers, sliders, fields, the export summary) is read from the accessibility
tree before and after; any change is a fault, and so is a column that does not move.

    tools/inspector-wheel-walk.py build/debug/borealith --shots /tmp/wheel [--lang en|zh-Hans] [--limit N]

Screenshots of each template at the top, the middle and the bottom of its column go to --shots.
Needs ../shared/tools/uidriver.py (or UIDRIVER=path) and what it needs. Exits non-zero when a
value changed or a column stood still.
"""
import argparse, importlib.util, json, os, sys, tempfile, time

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("walkthrough", os.path.join(HERE, "keyboard-walkthrough.py"))
walkthrough = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(walkthrough)  # also puts uidriver on the path
from uidriver import App, Element  # noqa: E402

TEXTS = {
    "zh-Hans": {"inspector": "检查器", "templates": "边框模板", "advanced": "高级"},
    "en": {"inspector": "Inspector", "templates": "Frame Templates", "advanced": "Advanced"},
}
WHEEL_DOWN, WHEEL_UP = "5", "4"


def values(app, within):
    """What every control under `within` shows, keyed by role, name and place among its likes."""
    seen, out = {}, {}
    for e in app.all(within=within):
        role = e.role
        if role not in ("check box", "radio button", "combo box", "slider", "spin button", "text", "push button"):
            continue
        key = (role, e.name)
        seen[key] = seen.get(key, 0) + 1
        if role in ("check box", "radio button"):
            v = "checked" in e.states()
        elif role in ("slider", "spin button"):
            v = e.value()
        elif role == "text":
            v = e.text()
        elif role == "combo box":
            v = e.name
        else:
            continue
        out[f"{role} {e.name!r} #{seen[key]}"] = v
    return out


def top_of(app, column):
    """The screen position of the column's first control: it moves as the column scrolls."""
    for e in app.all(within=column):
        if e.role in ("check box", "combo box", "slider", "text", "push button", "label") and "showing" in e.states():
            return e.extents()[1]
    return None


def press(app, element):
    """The element's own press (or toggle) action, else a click on its middle."""
    for action in ("Press", "Toggle"):
        if action in element.actions():
            try:
                return element.do(action)
            except Exception as e:  # a busy app may answer late; the action still ran
                print(f"   {action} on {element.name!r}: {e}")
                return app.idle(2)
    x, y, width, height = element.extents()
    app.xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")
    app.idle()


def scrolls(app, column):
    """Whether the column's scroll bar has anywhere to go."""
    for bar in app.all(role="scroll bar", within=column):
        try:
            value = bar.acc.queryValue()
            if value.maximumValue > value.minimumValue:
                return True
        except NotImplementedError:
            continue
    return False


def wheel(app, notches, button, x, y):
    app.xdotool("mousemove", str(x), str(y))
    app.xdotool("click", "--repeat", str(notches), "--delay", "40", button)
    app.idle(0.6)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("program")
    p.add_argument("--shots", default=tempfile.mkdtemp(prefix="inspector-wheel-"))
    p.add_argument("--lang", default="en", choices=sorted(TEXTS))
    p.add_argument("--limit", type=int, help="walk only the first N templates of the strip")
    a = p.parse_args()
    os.makedirs(a.shots, exist_ok=True)
    t = TEXTS[a.lang]
    home = tempfile.mkdtemp(prefix="inspector-wheel-home-")
    photos = os.path.join(home, "Pictures", "Trip")
    walkthrough.make_photos(photos, 3)
    os.makedirs(os.path.join(home, "config", "Borealith"), exist_ok=True)
    with open(os.path.join(home, "config", "Borealith", "defaults.json"), "w") as f:
        json.dump({"language": a.lang}, f)

    faults = []
    with App([a.program], home=home, env={"HOME": home}) as app:
        w = walkthrough.Walk(app, a.shots, {})
        w.wait_for(lambda: app.all(role="frame"), "the main window")
        app.key("ctrl+o")
        w.wait_for(lambda: [e for e in app.all(role="text") if e.states() >= {"focused"}], "the folder dialog")
        app.type(photos)
        app.key("Return")
        time.sleep(0.5)
        app.key("Return")
        tiles = w.wait_for(lambda: app.all(contains="IMG_", role="push button"), "the photo tiles")
        sorted(tiles, key=lambda e: e.name)[0].do("Press")
        time.sleep(1)
        app.key("ctrl+e")
        strip = w.wait_for(lambda: app.all(name=t["templates"]), "the template strip")[0]
        column = w.wait_for(lambda: app.all(name=t["inspector"]), "the inspector")[0]
        advanced = w.wait_for(lambda: app.all(name=t["advanced"], role="check box"), "the advanced switch")[0]
        if "checked" not in advanced.states():
            press(app, advanced)
        inspector = Element(app, column.acc.parent)  # the header, the column and the export bar

        def walk_column(name):
            """The wheel down the column and back up over the controls; what changed, if anything."""
            w.step(name)
            column = app.find(name=t["inspector"])
            before = values(app, inspector)
            x, y, width, height = column.extents()
            px, py = x + int(width * 0.72), y + height // 2
            start = top_of(app, column)
            slug = "".join(ch if ch.isalnum() else "-" for ch in name)
            shot = os.path.join(a.shots, f"{w.n:02d}-{slug}")
            app.screenshot(f"{shot}-top.png")
            wheel(app, 6, WHEEL_DOWN, px, py)
            app.screenshot(f"{shot}-middle.png")
            wheel(app, 60, WHEEL_DOWN, px, py)
            bottom = top_of(app, column)
            app.screenshot(f"{shot}-bottom.png")
            wheel(app, 66, WHEEL_UP, x + int(width * 0.4), py)
            after = values(app, inspector)
            changed = {k: (before.get(k), after.get(k)) for k in set(before) | set(after) if before.get(k) != after.get(k)}
            fits = start == bottom and not scrolls(app, column)
            print(f"   {len(before)} controls; the column {'fits' if fits else f'moved {start} → {bottom}'}; "
                  f"changed: {changed or 'nothing'}")
            if changed:
                faults.append(f"{name}: {changed}")
            if start == bottom and not fits:
                faults.append(f"{name}: the column did not move")

        walked = set()
        for category in [c for c in app.all(role="check box", within=strip) if c.name]:
            press(app, category)
            time.sleep(0.6)
            cells = [c for c in app.all(role="push button", within=strip)
                     if c.name and c.acc.childCount == 1 and c.acc.getChildAtIndex(0).getRoleName() == "label"]
            for cell in cells:
                if cell.name in walked or (a.limit and len(walked) >= a.limit):
                    continue
                walked.add(cell.name)
                press(app, cell)
                time.sleep(1.2)
                # The header's variant segments, above the column (whose swatches are radio buttons too).
                top = app.find(name=t["inspector"]).extents()[1]
                variants = [v for v in app.all(role="radio button", within=inspector)
                            if v.name and "showing" in v.states() and v.extents()[1] < top]
                if not variants:
                    walk_column(f"{category.name}: {cell.name}")
                for variant in variants:
                    press(app, variant)
                    time.sleep(1.2)
                    walk_column(f"{category.name}: {cell.name}: {variant.name}")
        app.quit()
    print(f"{len(walked)} templates of the strip; screenshots in {a.shots}")
    for fault in faults:
        print("FAULT", fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
