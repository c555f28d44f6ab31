"""The game in a tab, as the browser tests and figures play it: the page's
hooks (window.purlo, see web/page.js), taps by mouse and by touch at the
game's logical positions, the canvas's pixels, and the walk from the start
to the bath hall.
"""

import base64
import time

from cdp import CdpError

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

    def set_window(self, state):
        """The tab's window "minimized" (the page hidden) or "normal" again."""
        window = self.page.send("Browser.getWindowForTarget", {"targetId": self.page.target},
                                browser=True)["windowId"]
        self.page.send("Browser.setWindowBounds", {"windowId": window, "bounds": {"windowState": state}},
                       browser=True)
        self.page.wait_for("document.visibilityState === '%s'" % ("hidden" if state == "minimized" else "visible"),
                           5)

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


def page_url(base, site):
    """The game's page on the server at `base` that serves folder `site`."""
    return base + "purlo.html"
