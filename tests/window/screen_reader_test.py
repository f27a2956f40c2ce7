#!/usr/bin/python3
# What a screen reader finds in the window, read over the accessibility bus under a virtual screen:
# every button that shows on the main panel, the menu, the shop, the pass, the road, the roster, a
# hero's page and each step of a royal chest has a name, in English and in Russian. The test moves
# through the pages by the buttons' own press actions, found by their names.
#
#   screen_reader_test.py GAME_BINARY LOCALIZATION_TSV
#
# Exits 77 (skipped) only when this machine has no way to run the bus.
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
game, sheet = sys.argv[1], sys.argv[2]


def skip(why):
    print("SKIPPED: " + why + " (install python3-pyatspi, at-spi2-core, xvfb and dbus-daemon)")
    sys.exit(SKIPPED)


LAUNCHER = next((p for p in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
                 if os.path.exists(p)), None)
for tool in ("Xvfb", "dbus-daemon"):
    if not shutil.which(tool):
        skip("no " + tool)
if not LAUNCHER:
    skip("no at-spi-bus-launcher")

texts = {}
with open(sheet, encoding="utf-8") as f:
    columns = f.readline().rstrip("\n").split("\t")
    for line in f:
        cells = line.rstrip("\n").split("\t")
        texts[cells[0]] = dict(zip(columns[1:], cells[1:]))

work = tempfile.mkdtemp(prefix="chestbound-screen-reader-")
started = []
failures = []


def start(args, **kw):
    p = subprocess.Popen(args, **kw)
    started.append(p)
    return p


def stop_all():
    for p in reversed(started):
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(10)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()


def wait_for(what, check, seconds=60):
    """Polls `check` until it gives something true; fails the test with `what` after `seconds`."""
    until = time.monotonic() + seconds
    while True:
        try:
            got = check()
        except Exception:  # the tree changes under the walk: ask again
            got = None
        if got:
            return got
        if time.monotonic() > until:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.2)


try:
    # A private session bus and screen: the test sees only its own game.
    bus = start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE, text=True)
    address = bus.stdout.readline().strip()
    if not address:
        skip("the session bus did not start")
    xvfb = start(["Xvfb", "-displayfd", "1", "-screen", "0", "700x1100x24", "-nolisten", "tcp"],
                 stdout=subprocess.PIPE, text=True)
    display = xvfb.stdout.readline().strip()
    if not display:
        skip("Xvfb did not start")
    os.environ.update(DBUS_SESSION_BUS_ADDRESS=address, DISPLAY=":" + display, NO_AT_BRIDGE="0")
    os.environ.pop("AT_SPI_BUS_ADDRESS", None)
    os.environ.pop("WAYLAND_DISPLAY", None)
    start([LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        import pyatspi  # noqa: E402 (reads the bus address set above)
    except ImportError:
        skip("no python3-pyatspi")

    def player(name, language):
        """A data directory whose player has chosen `language` (its index) and a name, with cristals."""
        data = os.path.join(work, name)
        os.makedirs(data)
        script = os.path.join(work, name + ".txt")
        with open(script, "w") as f:
            f.write("wait 1\npress language_panel.New_Language %d\nwait 0.3\ntype Ash\npress Name_panel.Ok\n"
                    "wait 0.4\nquit\n" % language)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", CHESTBOUND_SILENT="1")
        subprocess.run([game, "--data-dir", data, "--script", script], env=env, check=True, timeout=240,
                       stderr=subprocess.DEVNULL)
        with open(os.path.join(data, "Save")) as f:
            record = json.load(f)
        record["cristals_count"] = 500
        with open(os.path.join(data, "Save"), "w") as f:
            json.dump(record, f)
        return data

    def showing(node):
        return node.getState().contains(pyatspi.STATE_SHOWING)

    def buttons(app):
        """The showing buttons under `app`: (name, node), walking only what shows."""
        out = []

        def walk(node):
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is None or not showing(child):
                    continue
                if child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                    out.append((child.name, child))
                walk(child)
        walk(app)
        return out

    def named(app, role, name):
        """The showing node of `role` named `name` (or starting with it), if any."""
        def walk(node):
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is None or not showing(child):
                    continue
                if child.getRole() == role and (child.name or "").startswith(name):
                    return child
                found = walk(child)
                if found:
                    return found
            return None
        return walk(app)

    def press(node):
        action = node.queryAction()
        for i in range(action.nActions):
            if action.getName(i).lower() == "press":
                action.doAction(i)
                return
        raise AssertionError("the button %r has no press action" % node.name)

    def check_names(where, app, at_least=1):
        found = wait_for("the buttons of " + where, lambda: buttons(app))
        unnamed = [b for b in found if not (b[0] or "").strip()]
        if unnamed:
            failures.append("%s: %d of %d showing buttons have no name" % (where, len(unnamed), len(found)))
        print("%s: %d buttons, e.g. %s" % (where, len(found), "; ".join(n for n, _ in found[:4])))
        if len(found) < at_least:
            failures.append("%s: %d named buttons, fewer than %d" % (where, len(found), at_least))
        return found

    def session(language, index):
        tr = {k: v[language] for k, v in texts.items()}
        data = player(language, index)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", CHESTBOUND_SILENT="1")
        log = open(os.path.join(work, language + ".log"), "w")
        app_process = start([game, "--data-dir", data], env=env, stderr=log, stdout=log)
        desktop = pyatspi.Registry.getDesktop(0)

        def find_app():
            for i in range(desktop.childCount):
                a = desktop.getChildAtIndex(i)
                if a is not None and a.name == "chestbound":
                    return a
            return None
        app = wait_for("the game on the accessibility bus", find_app, 120)
        session.app = app

        def screen(key):
            return wait_for("the screen " + tr[key], lambda: named(app, pyatspi.ROLE_PANEL, tr[key]), 60)

        def open_by(button_key, screen_key, where):
            press(wait_for("the button " + tr[button_key], lambda: named(app, pyatspi.ROLE_PUSH_BUTTON, tr[button_key])))
            screen(screen_key)
            check_names(where + " (" + language + ")", app)

        def back(to="Access.Main"):
            press(wait_for("the back button", lambda: named(app, pyatspi.ROLE_PUSH_BUTTON, tr["Access.Back"])))
            screen(to)

        # A returning player may open on another page: back to the main panel first.
        def home():
            if named(app, pyatspi.ROLE_PANEL, tr["Access.Main"]):
                return True
            b = named(app, pyatspi.ROLE_PUSH_BUTTON, tr["Access.Back"])
            if b:
                press(b)
            return False
        wait_for("the main panel", home, 60)
        main = check_names("main panel (" + language + ")", app, at_least=15)
        if language == "Russian" and not any(any("\u0400" <= c <= "\u04ff" for c in n) for n, _ in main):
            failures.append("main panel (Russian): no button is named in Cyrillic")
        open_by("Page.Shop", "Page.Shop", "shop")
        back()
        open_by("Page.Pass", "Page.Pass", "pass")
        back()
        open_by("Page.Road", "Page.Road", "road")
        back()
        open_by("Page.Heroes", "Page.Heroes", "roster")
        press(wait_for("a hero's card", lambda: named(app, pyatspi.ROLE_PUSH_BUTTON, tr["Hero.Name_0"])))
        screen("Page.Hero")
        check_names("hero page (" + language + ")", app)
        back("Page.Heroes")
        back()
        press(wait_for("the menu button", lambda: named(app, pyatspi.ROLE_PUSH_BUTTON, tr["Menu.Title"])))
        screen("Menu.Title")
        check_names("menu (" + language + ")", app)
        press(wait_for("the menu's close button", lambda: named(app, pyatspi.ROLE_PUSH_BUTTON, tr["Access.Close"])))
        wait_for("the menu to close", lambda: not named(app, pyatspi.ROLE_PANEL, tr["Menu.Title"]))

        # The royal chest, step by step: the stage says which step it shows in its description.
        royal = wait_for("the royal chest", lambda: named(app, pyatspi.ROLE_PUSH_BUTTON, tr["Chest.Name_2"]))
        # Its name says what it costs.
        price = re.escape(tr["Access.Cristals"]).replace("%1", r"\d+")
        if not re.search(price, royal.name or ""):
            failures.append("royal chest (%s): %r names no price" % (language, royal.name))
        press(royal)
        screen("Access.Reward")
        steps = set()
        same, last = 0, None
        until = time.monotonic() + 180
        while named(app, pyatspi.ROLE_PANEL, tr["Access.Reward"]) and time.monotonic() < until:
            stage = named(app, pyatspi.ROLE_PUSH_BUTTON, tr["AddReward.Tap"])
            step = stage.description if stage else ""
            if stage and step not in ("", "-1") and step not in steps:
                steps.add(step)
                check_names("reward step %s (%s)" % (step, language), app)
            same = same + 1 if step == last else 0
            last = step
            # A step that a tap does not move on is a choice: take its first entry.
            others = [n for _, n in buttons(app) if n.name != tr["AddReward.Tap"]] if same > 8 else []
            target = others[0] if others else stage
            if target:
                press(target)
            time.sleep(0.4)
        if len(steps) < 3:
            failures.append("royal chest (%s): only %d steps seen" % (language, len(steps)))
        app_process.send_signal(signal.SIGTERM)
        app_process.wait(60)

    session("English", 0)
    session("Russian", 5)
except AssertionError as e:
    failures.append(str(e))
    # What the reader saw, to tell why.
    if getattr(session, "app", None) is not None:
        def dump(node, depth):
            for i in range(node.childCount):
                c = node.getChildAtIndex(i)
                if c is not None and showing(c) and depth < 12:
                    failures.append("  " * depth + "%s %r" % (c.getRoleName(), c.name))
                    dump(c, depth + 1)
        try:
            dump(session.app, 1)
        except Exception:
            pass
finally:
    stop_all()

if failures:
    print("\n".join(failures))
    print("(kept: " + work + ")")
    sys.exit(1)
shutil.rmtree(work, ignore_errors=True)
print("every showing button has a name, in English and in Russian")
