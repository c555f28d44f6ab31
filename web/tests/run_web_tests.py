#!/usr/bin/env python3
"""The browser build's tests: the page in build-web/ served on 127.0.0.1 and
played in Debian's headless Chromium through its DevTools protocol, each case
in a browser with a fresh profile. Ends with a line "N passed, N failed".

    web/tests/run_web_tests.py [--site build-web/site] [--game build/purlo] [--only NAME]...
"""

import argparse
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
from game import (CAUTION_TAP, HELP_OK, HELP_PAGES, SCREEN_H, SCREEN_W, SIZES, TITLE_START,  # noqa: E402,F401
                  Failure, Game, check, page_url)
import png  # noqa: E402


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


# The page's address and the headless flags that fix the same run.
FIXED_RUN = {"seed": "7", "now": "2026-01-01T09:00:00", "lang": "en-US"}


def case_canvas_equals_headless(ctx):
    """Stepped frame by frame with the same inputs as a headless script, the
    canvas shows exactly the headless screenshots: the caution screen, the
    first-run help, the bath hall after twelve seconds, and just after an
    acorn is tapped, its rewards in flight."""
    steps = [("frames", 2), ("shot", "caution"), ("tap", *CAUTION_TAP), ("frames", 1),
             ("tap", *TITLE_START), ("frames", 1), ("tap", *HELP_OK), ("frames", 2), ("shot", "help"),
             *[("tap", *HELP_OK)] * (HELP_PAGES - 1), ("frames", 720), ("shot", "hall")]
    flags = sum([[f"--{k}", v] for k, v in FIXED_RUN.items()], [])

    def headless(steps, tmp):
        """Runs the steps headless, a fresh save each time; the state at the end."""
        lines = []
        for kind, *args in steps:
            if kind == "tap":  # as the page sends a finger: moved there, pressed, released
                x, y = args
                lines += [f"move {x} {y}", f"press {x} {y}", "frames 1", f"move {x} {y}", f"release {x} {y}",
                          "frames 1"]
            elif kind == "frames":
                lines.append(f"frames {args[0]}")
            else:
                lines.append(f"screenshot {os.path.join(tmp, args[0] + '.png')}")
        shutil.rmtree(os.path.join(tmp, "save"), ignore_errors=True)
        out = subprocess.run([ctx.game, "--headless", *flags, "--save-dir", os.path.join(tmp, "save"),
                              "--script", "-"], input="\n".join(lines + ["dump"]) + "\n", text=True,
                             capture_output=True, check=True)
        return json.loads(out.stdout)

    with tempfile.TemporaryDirectory() as tmp:
        hall = headless(steps, tmp)
        offering = [e for e in hall["entities"] if e["kind"].startswith("obj_animal")
                    and e["fields"].get("state") == 1 and e.get("bbox")]
        check(offering, "no animal offers an acorn in the headless run")
        left, top, right, bottom = offering[0]["bbox"]
        steps += [("tap", round((left + right) / 2), round((top + bottom) / 2)), ("frames", 20), ("shot", "tapped")]
        headless(steps, tmp)

        with Browser() as b:
            g = Game.open(b, "about:blank")
            # A viewport whose canvas stands at scale 1, so that page pixels are logical units.
            g.emulate({"width": 700, "height": SCREEN_H + 40, "scale": 1, "mobile": False})
            g.page.goto(ctx.url + "?" + "&".join(f"{k}={v}" for k, v in FIXED_RUN.items()) + "&frames=manual")
            check(g.ready(), "the game did not start")
            cl, ct, cw, ch = g.canvas_rect()
            check((cw, ch) == (SCREEN_W, SCREEN_H), f"the canvas stands at {cw}x{ch}, not at scale 1")
            for kind, *args in steps:
                if kind == "frames":
                    g.page.eval(f"purlo.step({args[0]})")
                elif kind == "tap":
                    x, y = cl + args[0], ct + args[1]
                    for event in ("mousePressed", "mouseReleased"):
                        g.page.send("Input.dispatchMouseEvent", {"type": event, "x": x, "y": y,
                                                                 "button": "left", "clickCount": 1})
                        g.page.eval("purlo.step(1)")
                else:
                    shot = os.path.join(tmp, args[0] + ".png")
                    nw, nh, native = png.read_rgb(open(shot, "rb").read())
                    w, h, canvas = g.canvas_rgb()
                    check((w, h) == (nw, nh), f"{args[0]}: canvas {w}x{h}, headless {nw}x{nh}")
                    count, first = png.differing_pixels(canvas, native)
                    if count:
                        keep = os.path.join(ctx.out, "canvas_vs_headless")
                        os.makedirs(keep, exist_ok=True)
                        shutil.copy(shot, os.path.join(keep, f"{args[0]}_headless.png"))
                        with open(os.path.join(keep, f"{args[0]}_canvas.png"), "wb") as f:
                            f.write(png.write_rgb(w, h, canvas))
                        raise Failure(f"{args[0]}: {count} pixels differ from the headless screenshot, the"
                                      f" first at ({first % w}, {first // w}); pictures in {keep}")
            check(g.dump()["money"] == headless(steps, tmp)["money"], "the money differs from the headless run's")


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
    """The title's music is heard; a hidden (minimised) page runs no frames
    and plays no sound; shown again, it plays on."""
    with Browser() as b:
        g = Game.open(b, ctx.url)
        check(g.ready(), "the game did not start")
        g.wait_screen("rm_caution")
        g.click(*CAUTION_TAP)  # the first touch lets the sound start: the title's music
        g.wait_screen("rm_title")
        sound = "(Module.SDL2 && Module.SDL2.audioContext || {}).state"
        g.page.wait_for(f"{sound} === 'running'", 5)
        # The music is heard: a second on (the tap's click long over), the
        # mixer's output on the quiet title is not silence.
        time.sleep(1)
        heard = ("(() => { const out = Module.SDL2.audio && Module.SDL2.audio.currentOutputBuffer;"
                 " return !!out && out.getChannelData(0).some(v => v !== 0); })()")
        try:
            g.page.wait_for(heard, 5)
        except CdpError:
            raise Failure(f"the title's music is not heard: {g.console()[-3:]}")
        g.set_window("minimized")
        time.sleep(0.3)
        before = g.frames()
        time.sleep(2)
        ran = g.frames() - before
        hidden_sound = g.page.eval(sound)
        g.set_window("normal")
        g.wait_frames(10)
        check(ran == 0, f"{ran} frames ran while hidden")
        check(hidden_sound != "running", "the sound played on while hidden")
        g.page.wait_for(f"{sound} === 'running'", 5)


CASES = [case_starts_to_title, case_play_by_mouse_and_touch, case_canvas_equals_headless,
         case_sizes_fit, case_second_tab_refused, case_export_import, case_hidden_runs_no_frames]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.normpath(os.path.join(here, "..", ".."))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--site", default=os.path.join(root, "build-web", "site"))
    ap.add_argument("--game", default=os.path.join(root, "build", "purlo"))
    ap.add_argument("--out", default=os.path.join(root, "build-web-tests"),
                    help="where a failing case leaves its pictures")
    ap.add_argument("--only", action="append", help="run only cases whose name holds this")
    ctx = ap.parse_args()
    for need in (os.path.join(ctx.site, "purlo.html"), ctx.game):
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
            except Exception as e:  # a fault in one case still lets the others run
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
