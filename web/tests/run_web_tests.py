#!/usr/bin/env python3
"""The browser build's tests: the page in build-web/ served on 127.0.0.1 and
played in Debian's headless Chromium through its DevTools protocol, each case
in a browser with a fresh profile. Ends with a line "N passed, N failed".

    web/tests/run_web_tests.py [--site build-web] [--game build/purlo] [--only NAME]...
"""

import argparse
import base64
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, CdpError, Site  # noqa: E402
import png  # noqa: E402

SCREEN_W, SCREEN_H = 576, 1024
CAUTION_TAP = (288, 513)
TITLE_START = (288, 745)
HELP_OK = (291, 759)
HELP_PAGES = 6

# Phone sizes in portrait with touch, and a desktop window in landscape.
SIZES = [
    {"name": "phone 360x800", "width": 360, "height": 800, "scale": 3, "mobile": True},
    {"name": "phone 412x915", "width": 412, "height": 915, "scale": 2.625, "mobile": True},
    {"name": "desktop 1280x800", "width": 1280, "height": 800, "scale": 1, "mobile": False},
]


class Failure(AssertionError):
    pass


def check(cond, message):
    if not cond:
        raise Failure(message)


class Game:
    """One tab of the game and the page's hooks the tests read (window.purlo)."""

    opened = []  # this case's tabs, whose console a failure shows

    def __init__(self, browser, page):
        self.browser, self.page = browser, page
        Game.opened.append(self)

    @classmethod
    def open(cls, browser, url, width=800, height=1000, size=None):
        """A new tab (its own window, of that size or emulating `size`) at url."""
        g = cls(browser, browser.new_page("about:blank", width, height))
        if size:
            g.emulate(size)
        g.page.goto(url)
        return g

    @classmethod
    def attach(cls, browser, page, url):
        g = cls(browser, page)
        page.goto(url)
        return g

    def emulate(self, size):
        self.page.send("Emulation.setDeviceMetricsOverride", {
            "width": size["width"], "height": size["height"],
            "deviceScaleFactor": size["scale"], "mobile": size["mobile"]})
        self.page.send("Emulation.setTouchEmulationEnabled",
                       {"enabled": size["mobile"], "maxTouchPoints": 1})

    # --- what the page tells --------------------------------------------------
    def ready(self, timeout=60):
        """Waits for the first frame; true when the game plays, false when it
        refused to start. A script error on the page fails at once."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            errors = self.browser.events("Runtime.exceptionThrown", self.page.session)
            if errors:
                d = errors[0]["exceptionDetails"]
                raise Failure("script error on the page: "
                              + (d.get("exception", {}).get("description") or d.get("text", "")))
            try:
                state = self.page.eval(
                    "window.purlo ? Promise.race([purlo.ready,"
                    " new Promise(r => setTimeout(() => r('waiting'), 200))]) : 'waiting'")
            except CdpError:  # between documents
                state = "waiting"
            if state != "waiting":
                return state
        raise Failure(f"the game showed no first frame in {timeout} s")

    def console(self, kinds=("error", "warning")):
        """What the page wrote to its console at those levels."""
        return [" ".join(str(a.get("value", a.get("description", ""))) for a in e.get("args", []))
                for e in self.browser.events("Runtime.consoleAPICalled", self.page.session)
                if e.get("type") in kinds]

    def frames(self):
        return self.page.eval("purlo.frameCount()")

    def dump(self):
        d = self.page.eval("purlo.dump()")
        if d is None:
            raise Failure("the game does not run (no dump)")
        return d

    def screen(self):
        return self.dump()["screen"]

    def wait_screen(self, name, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.screen() == name:
                return
            time.sleep(0.05)
        raise Failure(f"the game did not reach {name} (on {self.screen()})")

    def wait_frames(self, n, timeout=10):
        start = self.frames()
        self.page.wait_for(f"purlo.frameCount() >= {start + n}", timeout)

    # --- input ----------------------------------------------------------------
    def canvas_rect(self):
        return self.page.eval(
            "(() => { const r = document.querySelector('canvas').getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height]; })()")

    def to_page(self, x, y):
        left, top, w, h = self.canvas_rect()
        return left + x * w / SCREEN_W, top + y * h / SCREEN_H

    def click(self, x, y):
        """A mouse click at logical (x, y): press, a frame, release, a frame."""
        px, py = self.to_page(x, y)
        base = {"x": px, "y": py, "button": "left", "clickCount": 1}
        self.page.send("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": px, "y": py})
        self.page.send("Input.dispatchMouseEvent", {"type": "mousePressed", **base})
        self.wait_frames(2)
        self.page.send("Input.dispatchMouseEvent", {"type": "mouseReleased", **base})
        self.wait_frames(2)

    def touch(self, x, y):
        """A finger's tap at logical (x, y)."""
        px, py = self.to_page(x, y)
        self.page.send("Input.dispatchTouchEvent", {"type": "touchStart",
                                                    "touchPoints": [{"x": px, "y": py}]})
        self.wait_frames(2)
        self.page.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        self.wait_frames(2)

    def canvas_rgb(self):
        """The canvas's pixels as (width, height, RGB bytes)."""
        w, h, data = self.page.eval(
            "(() => { const c = document.querySelector('canvas');"
            " const x = document.createElement('canvas'); x.width = c.width; x.height = c.height;"
            " const g = x.getContext('2d'); g.drawImage(c, 0, 0);"
            " const d = g.getImageData(0, 0, c.width, c.height).data;"
            " let s = ''; for (let i = 0; i < d.length; i += 0x8000)"
            "   s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));"
            " return [c.width, c.height, btoa(s)]; })()")
        rgba = bytearray(base64.b64decode(data))
        del rgba[3::4]
        return w, h, bytes(rgba)

    def import_save(self, path, reloads=True):
        """Loads a save file through the page's "load a save" control. With
        `reloads`, waits for the page to start again from it; otherwise waits
        for the page's notice and returns whether the page reloaded."""
        self.page.eval("window.__purloBeforeImport = 1; 0")
        self.page.send("DOM.enable")
        root = self.page.send("DOM.getDocument")["root"]["nodeId"]
        node = self.page.send("DOM.querySelector", {"nodeId": root, "selector": "#purlo-import-file"})["nodeId"]
        self.page.send("DOM.setFileInputFiles", {"files": [path], "nodeId": node})
        if reloads:
            self.page.wait_for("!window.__purloBeforeImport && document.readyState === 'complete'", 30)
            return True
        self.page.wait_for("!window.__purloBeforeImport || purlo.notice()", 30)
        return not self.page.eval("!!window.__purloBeforeImport")

    # --- play -----------------------------------------------------------------
    def to_hall(self, tap):
        """From the start through the caution, the title and (on a first run)
        the six help pages to the bath hall, each tap made by `tap`."""
        self.wait_screen("rm_caution")
        tap(*CAUTION_TAP)
        self.wait_screen("rm_title")
        first = self.dump()["firstGame"]
        tap(*TITLE_START)
        if first:
            self.wait_screen("rm_help")
            for _ in range(HELP_PAGES):
                tap(*HELP_OK)
        self.wait_screen("rm_bath00")

    def tap_acorn(self, tap, timeout=40):
        """Waits for an animal offering an acorn, taps it, and waits until the
        acorn has flown to the counter; returns the money before and after."""
        deadline = time.monotonic() + timeout
        before = self.dump()["money"]
        while time.monotonic() < deadline:
            offering = [e for e in self.dump()["entities"]
                        if e["kind"].startswith("obj_animal") and e["fields"].get("state") == 1
                        and e.get("bbox")]
            if offering:
                left, top, right, bottom = offering[0]["bbox"]
                tap((left + right) / 2, (top + bottom) / 2)
                break
            time.sleep(0.2)
        else:
            raise Failure("no animal offered an acorn")
        while time.monotonic() < deadline:
            money = self.dump()["money"]
            if money > before:
                return before, money
            time.sleep(0.1)
        raise Failure(f"the tapped acorn never reached the counter (money {before})")


# --- the cases ------------------------------------------------------------------

def case_starts_to_title(ctx):
    """The page loads with no script error and the game reaches the title."""
    with Browser() as b:
        g = Game.open(b, ctx.url)
        check(g.ready(), f"the game did not start: {g.page.eval('purlo.notice()')!r}")
        g.wait_screen("rm_caution")
        g.click(*CAUTION_TAP)
        g.wait_screen("rm_title")
        errors = b.events("Runtime.exceptionThrown", g.page.session)
        check(not errors, f"script errors on the page: {errors[:2]}")


def case_play_by_mouse_and_touch(ctx):
    """Mouse and touch through caution, title and help to the bath hall, an
    acorn tapped and credited; a reload right after keeps the money and the
    finished help."""
    with Browser() as b:
        g = Game.open(b, ctx.url, size=SIZES[0])
        check(g.ready(), "the game did not start")
        taps = iter([g.click, g.touch] * 8)
        g.to_hall(lambda x, y: next(taps)(x, y))
        _, money = g.tap_acorn(g.touch)
        g.page.reload()  # at once: the credit's save is kept as it is made
        check(g.ready(), "the game did not start again")
        g.wait_screen("rm_caution")
        check(g.dump()["money"] == money, f"money after the reload {g.dump()['money']}, not {money}")
        g.to_hall(g.touch)
        check(g.dump()["firstGame"] == 0, "the first-run help came back after the reload")


def case_canvas_equals_headless(ctx):
    """After the same taps the canvas shows exactly what headless screenshots
    show: the caution screen, and the first-run help's second page."""
    with tempfile.TemporaryDirectory() as tmp:
        shots = [os.path.join(tmp, n) for n in ("caution.png", "help.png")]
        script = (f"frames 2\nscreenshot {shots[0]}\n"
                  f"tap {CAUTION_TAP[0]} {CAUTION_TAP[1]}\nframes 1\n"
                  f"tap {TITLE_START[0]} {TITLE_START[1]}\nframes 1\n"
                  f"tap {HELP_OK[0]} {HELP_OK[1]}\nframes 2\nscreenshot {shots[1]}\n")
        subprocess.run([ctx.game, "--headless", "--lang", "en-US", "--save-dir", os.path.join(tmp, "save"),
                        "--script", "-"], input=script, text=True, check=True, stdout=subprocess.DEVNULL)
        with Browser() as b:
            g = Game.open(b, ctx.url)
            check(g.ready(), "the game did not start")

            def same(shot, what):
                g.wait_frames(3)
                nw, nh, native = png.read_rgb(open(shot, "rb").read())
                w, h, canvas = g.canvas_rgb()
                check((w, h) == (nw, nh), f"{what}: canvas {w}x{h}, headless {nw}x{nh}")
                count, first = png.differing_pixels(canvas, native)
                if count:
                    keep = os.path.join(ctx.out, "canvas_vs_headless")
                    os.makedirs(keep, exist_ok=True)
                    shutil.copy(shot, os.path.join(keep, f"{what}_headless.png"))
                    with open(os.path.join(keep, f"{what}_canvas.png"), "wb") as f:
                        f.write(png.write_rgb(w, h, canvas))
                check(count == 0, f"{what}: {count} pixels differ from the headless screenshot, the first"
                                  f" at ({first % w}, {first // w}); pictures in {ctx.out}")

            g.wait_screen("rm_caution")
            same(shots[0], "caution")
            g.click(*CAUTION_TAP)
            g.wait_screen("rm_title")
            g.click(*TITLE_START)
            g.wait_screen("rm_help")
            g.click(*HELP_OK)
            same(shots[1], "help")


def case_sizes_fit(ctx):
    """At phone sizes (with touch) and a desktop size the page has nothing to
    scroll, and the whole 576 x 1024 screen shows letterboxed, largest fit."""
    with Browser() as b:
        for size in SIZES:
            g = Game.open(b, ctx.url, size=size)
            check(g.ready(), "the game did not start")
            fit = g.page.eval(
                "(() => { const d = document.documentElement, r ="
                " document.querySelector('canvas').getBoundingClientRect();"
                " return {sw: d.scrollWidth, sh: d.scrollHeight, cw: d.clientWidth, ch: d.clientHeight,"
                " iw: innerWidth, ih: innerHeight, l: r.left, t: r.top, w: r.width, h: r.height}; })()")
            name = size["name"]
            check(fit["sw"] <= fit["cw"] and fit["sh"] <= fit["ch"], f"{name}: the page scrolls: {fit}")
            check(fit["l"] >= 0 and fit["t"] >= 0 and fit["l"] + fit["w"] <= fit["iw"] + 0.5
                  and fit["t"] + fit["h"] <= fit["ih"] + 0.5, f"{name}: the canvas is cut: {fit}")
            check(abs(fit["w"] / fit["h"] - SCREEN_W / SCREEN_H) < 0.01, f"{name}: not in proportion: {fit}")
            scale = min(fit["iw"] / SCREEN_W, fit["ih"] / SCREEN_H)
            check(fit["w"] >= 0.85 * SCREEN_W * scale, f"{name}: the canvas is needlessly small: {fit}")
            tap = g.touch if size["mobile"] else g.click
            g.wait_screen("rm_caution")
            tap(*CAUTION_TAP)
            g.wait_screen("rm_title")
            g.page.close()


def case_second_tab_refused(ctx):
    """A second tab of the game refuses to play, with a notice, while the
    first plays on; once the first is closed, the second plays on a reload."""
    with Browser() as b:
        first = Game.open(b, ctx.url)
        check(first.ready(), "the first tab did not start")
        second = Game.open(b, ctx.url)
        check(second.ready() is False, "the second tab started the game")
        check(second.page.eval("purlo.notice()"), "the second tab says nothing")
        check(second.page.eval("purlo.frameCount()") == 0, "the second tab runs frames")
        f0 = first.frames()
        first.wait_frames(5)
        check(first.frames() > f0, "the first tab stopped")
        first.page.close()
        second.page.reload()
        check(second.ready(), "the second tab did not start after the first closed")


def case_export_import(ctx):
    """A downloaded save loads back (the newer progress is replaced by it, the
    replaced files kept in a backup), the native game reads it too, and a
    damaged file is refused with nothing changed."""
    with Browser() as b, tempfile.TemporaryDirectory() as tmp:
        g = Game.open(b, ctx.url)
        check(g.ready(), "the game did not start")
        g.to_hall(g.click)
        _, money = g.tap_acorn(g.click)
        g.page.eval("document.getElementById('purlo-export').click()")
        done = b.wait_event("Browser.downloadProgress", match=lambda p: p.get("state") == "completed")
        path = done.get("filePath") or os.path.join(b.downloads, os.listdir(b.downloads)[0])
        saved = open(path, "rb").read()
        good = os.path.join(tmp, "good.save")
        open(good, "wb").write(saved)
        # The native game takes the browser's download as it is.
        native = os.path.join(tmp, "native")
        subprocess.run([ctx.game, "--save-dir", native, "--import-save", good], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        out = subprocess.run([ctx.game, "--headless", "--save-dir", native, "--script", "-"],
                             input="frames 2\ndump\n", capture_output=True, text=True, check=True)
        check(json.loads(out.stdout)["money"] == money, "the native game reads other money")

        _, later = g.tap_acorn(g.click)
        g.import_save(good)
        check(g.ready(), "the game did not start after the import")
        check(g.dump()["money"] == money, f"money after the import {g.dump()['money']}, not {money} (had {later})")
        kept = g.page.eval("purlo.saves().then(s => Object.keys(s))")
        check(any("import-backup" in k for k in kept), f"no backup of the replaced save: {kept}")

        # A byte changed in the record's fields (its digest no longer fits),
        # and a file cut short.
        flipped = bytearray(saved)
        flipped[20] ^= 0x55
        for what, damaged in (("a changed byte", bytes(flipped)), ("a cut file", saved[:len(saved) // 2])):
            bad = os.path.join(tmp, "bad.save")
            open(bad, "wb").write(damaged)
            check(not g.import_save(bad, reloads=False), f"{what} was taken")
            check(g.page.eval("purlo.notice()"), f"{what}: the page said nothing")
            check(g.page.eval("purlo.running()") and g.dump()["money"] == money, f"{what} changed the game")
            g.page.eval("document.getElementById('purlo-notice-ok').click()")
        g.page.reload()
        check(g.ready() and g.dump()["money"] == money, "a damaged import changed the kept save")


def case_hidden_runs_no_frames(ctx):
    """A hidden (minimised) page runs no frames and plays no sound; shown
    again, it plays on."""
    with Browser() as b:
        g = Game.open(b, ctx.url)
        check(g.ready(), "the game did not start")
        g.wait_screen("rm_caution")
        g.click(*CAUTION_TAP)  # the first touch lets the sound start: the title's music
        g.wait_screen("rm_title")
        sound = "(Module.SDL2 && Module.SDL2.audioContext || {}).state"
        g.page.wait_for(f"{sound} === 'running'", 5)
        window = g.page.send("Browser.getWindowForTarget", {"targetId": g.page.target}, browser=True)["windowId"]

        def state(s):
            g.page.send("Browser.setWindowBounds", {"windowId": window, "bounds": {"windowState": s}},
                        browser=True)

        state("minimized")
        g.page.wait_for("document.visibilityState === 'hidden'", 5)
        time.sleep(0.3)
        before = g.frames()
        time.sleep(2)
        ran = g.frames() - before
        hidden_sound = g.page.eval(sound)
        state("normal")
        g.page.wait_for("document.visibilityState === 'visible'", 5)
        g.wait_frames(10)
        check(ran == 0, f"{ran} frames ran while hidden")
        check(hidden_sound != "running", "the sound played on while hidden")
        g.page.wait_for(f"{sound} === 'running'", 5)


CASES = [case_starts_to_title, case_play_by_mouse_and_touch, case_canvas_equals_headless,
         case_sizes_fit, case_second_tab_refused, case_export_import, case_hidden_runs_no_frames]


def page_url(base, site):
    """The game's page in the served folder."""
    return base + ("index.html" if os.path.exists(os.path.join(site, "index.html")) else "purlo.html")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.normpath(os.path.join(here, "..", ".."))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--site", default=os.path.join(root, "build-web"))
    ap.add_argument("--game", default=os.path.join(root, "build", "purlo"))
    ap.add_argument("--out", default=os.path.join(root, "build-web-tests"),
                    help="where a failing case leaves its pictures")
    ap.add_argument("--only", action="append", help="run only cases whose name holds this")
    ctx = ap.parse_args()
    for need in (ctx.site, ctx.game):
        if not os.path.exists(need):
            print(f"web tests: {need} is missing (make web build)", file=sys.stderr)
            return 2
    cases = list(CASES)
    if os.path.exists(os.path.join(ctx.site, "sw.js")):  # the installable, offline build
        from pwa_cases import pwa_cases
        cases += pwa_cases(sys.modules[__name__])
    cases = [c for c in cases if not ctx.only or any(o in c.__name__ for o in ctx.only)]
    passed = failed = 0
    start = time.monotonic()
    with Site(ctx.site) as site:
        ctx.url = page_url(site.url, ctx.site)
        for case in cases:
            name = case.__name__[len("case_"):]
            t0 = time.monotonic()
            Game.opened = []
            try:
                case(ctx)
                passed += 1
                print(f"ok    {name} ({time.monotonic() - t0:.1f} s)", flush=True)
            except (Failure, CdpError, subprocess.CalledProcessError, OSError) as e:
                failed += 1
                print(f"FAIL  {name} ({time.monotonic() - t0:.1f} s): {e}", flush=True)
                if not isinstance(e, Failure):
                    traceback.print_exc()
                for g in Game.opened:
                    for line in g.console()[-5:]:
                        print(f"      console: {line[:300]}")
    print(f"web tests took {time.monotonic() - start:.1f} s")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
