"""The browser cases of the installed, offline game (web/pwa), run by
run_web_tests.py with its harness: installable with no errors, plays with the
network gone after one visit, takes a new build at the next start with the
progress kept, keeps the progress of a frozen or discarded page, and never
loads or writes over a save of a newer version.

pwa_cases(h) gives the cases; `h` is the runner's module (Game, check, ...).
"""

import base64
import functools
import hashlib
import http.server
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time

from cdp import Browser, CdpError, Site, _QuietHandler

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OFFLINE = os.path.join(ROOT, "web", "pwa", "offline.py")
DB, STORE, SAVES = "purlo-bathhouse", "files", "/save/default/"
LOCK = "purlo-bathhouse-saves"  # the Web Lock the playing tab holds (page.js)


def save_format():
    """The save format this build writes (src/save/saved_fields.h)."""
    text = open(os.path.join(ROOT, "src", "save", "saved_fields.h"), encoding="utf-8").read()
    return int(re.search(r"constexpr int kSaveFormat = (\d+);", text).group(1))


def record(money, fmt, days):
    """A complete save record (the file layout: six reals, thirty texts, the
    MD5 digest, zeros to 8000 bytes) with `money`, stamped `days`, whose save
    map names format `fmt`."""
    texts = ["0"] * 30
    for i in (3, 4, 5, 6, 7, 15, 16, 17, 18, 19, 20, 21, 22):
        texts[i] = "[]"
    texts[0] = str(money)
    texts[9], texts[10], texts[11], texts[13], texts[14], texts[28] = "1", "26", "1", "1", "1", "6"
    texts[29] = json.dumps({"saveFormat": fmt})
    b = struct.pack("<6d", days, -1, -1, 0, 0, -1)
    for t in texts:
        b += t.encode() + b"\0"
    b += hashlib.md5(b).hexdigest().encode() + b"\0"
    return b.ljust(8000, b"\0")


class CountingSite(Site):
    """A Site that notes the path of every request it answers, and the
    paths it sent whole (status 200) in `sent`."""

    def __init__(self, folder):
        self.paths, self.sent = [], []
        paths, sent = self.paths, self.sent

        class Handler(_QuietHandler):
            def send_head(self):
                paths.append(self.path.split("?", 1)[0])
                return super().send_head()

            def send_response(self, code, message=None):
                if code == 200:
                    sent.append(self.path.split("?", 1)[0])
                super().send_response(code, message)

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                                      functools.partial(Handler, directory=folder))
        self.server.daemon_threads = True
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()


def build_of(site):
    return re.search(r'const BUILD = "(\w+)"', open(os.path.join(site, "sw.js")).read()).group(1)


def poll(page, expression, timeout=60):
    """Like wait_for, across reloads: each look has a short answer time."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            value = page.eval(expression, timeout=5)
            if value:
                return value
        except CdpError:
            pass
        time.sleep(0.2)
    raise CdpError(f"timed out after {timeout} s waiting for {expression}")


def pwa_cases(h):
    Game, check = h.Game, h.check

    def kept_offline(g):
        """Waits until every file of the build is kept; the serving build's name."""
        check(poll(g.page, "purloPwa.offline()", 60), "the offline copy was never made")
        return poll(g.page, "navigator.serviceWorker.controller && purloPwa.build()", 30)

    def site_page(b, url):
        """A tab on a plain file of the game's site (same origin, no game), once
        no tab holds the game's lock: a closed tab lets it go a moment later."""
        page = b.new_page(url.rsplit("/", 1)[0] + "/icons/favicon-32.png")
        page.wait_for(f"navigator.locks.query().then(q => !q.held.some(l => l.name === '{LOCK}'))", 10)
        return page

    def reopen(b, g, url):
        """Closes the game's tab and opens it in a new one."""
        g.page.close()
        site_page(b, url).close()
        return Game.open(b, url)

    def saves(g):
        return g.page.eval("purlo.saves().then(s => Object.fromEntries(Object.entries(s)"
                           ".map(([k, v]) => [k, Array.from(v).join(',')])))")

    def case_installable(ctx):
        """The manifest is valid and the page installable (the browser's own
        check finds nothing wrong), its colour is the caution screen's, and
        the install offer, once declined, never comes back."""
        with Browser() as b:
            g = Game.open(b, ctx.url)
            check(g.ready(), "the game did not start")
            kept_offline(g)
            errors = g.page.send("Page.getInstallabilityErrors")["installabilityErrors"]
            check(errors == [], f"not installable: {errors}")
            m = g.page.send("Page.getAppManifest")
            check(m.get("errors") == [], f"manifest errors: {m.get('errors')}")
            man = json.loads(m["data"])
            check(man["display"] == "standalone" and man["orientation"] == "portrait", f"manifest: {man}")
            sizes = {(i["sizes"], i["purpose"]) for i in man["icons"]}
            check({("512x512", "any"), ("512x512", "maskable"), ("192x192", "any")} <= sizes, f"icons: {sizes}")
            for link in ("icon", "apple-touch-icon"):
                status = g.page.eval(f"fetch(document.querySelector('link[rel=\"{link}\"]').href)"
                                     ".then(r => r.status + ' ' + r.headers.get('content-type'))")
                check(status == "200 image/png", f"the page's {link}: {status}")
            g.wait_screen("rm_caution")
            w, _, rgb = g.canvas_rgb()
            corner = "#" + rgb[3 * (4 * w + 4):3 * (4 * w + 4) + 3].hex()
            check(man["background_color"] == man["theme_color"] == corner,
                  f"manifest colours {man['background_color']}, {man['theme_color']}; caution screen {corner}")

            check(poll(g.page, "purloPwa.installOffered()", 10), "the browser's install offer is not shown")
            g.page.eval("document.getElementById('purlo-install-no').click()")
            check(not g.page.eval("purloPwa.installOffered()"), "the offer stays after a no")
            g.page.reload()
            check(g.ready(), "the game did not start again")
            time.sleep(2)
            check(not g.page.eval("purloPwa.installOffered()"), "the offer came back after a no")

    def case_plays_offline(ctx):
        """After one visit, which downloads no file twice, the game starts and
        plays with the server gone: a reload, and a new tab."""
        with Browser() as b:
            site = CountingSite(ctx.site)
            url = h.page_url(site.url, ctx.site)
            try:
                g = Game.open(b, url)
                check(g.ready(), "the game did not start")
                kept_offline(g)
            finally:
                site.close()
            twice = sorted({p for p in site.sent if site.sent.count(p) > 1})
            check(not twice, f"the first visit downloaded these twice: {twice}")
            g.page.send("Network.enable")
            g.page.send("Network.emulateNetworkConditions", {"offline": True, "latency": 0,
                                                             "downloadThroughput": -1, "uploadThroughput": -1})
            g.page.reload()
            check(g.ready(), "the game did not start offline")
            g.to_hall(g.click)
            before, after = g.tap_acorn(g.click)
            g2 = reopen(b, g, url)
            check(g2.ready(), "a new tab did not start offline")
            check(g2.dump()["money"] == after, "the offline progress was not kept")

    def case_new_build_next_start(ctx):
        """A new build served over the old one is fetched in the background:
        a start no one has touched yet moves to it by itself; a game already
        in play offers a button beside it instead. The progress and the saves
        stay; the old build's copy goes."""
        with tempfile.TemporaryDirectory() as tmp:
            served, newer = os.path.join(tmp, "served"), os.path.join(tmp, "newer")
            shutil.copytree(ctx.site, served)
            shutil.copytree(ctx.site, newer)
            with open(os.path.join(newer, "page.css"), "a") as f:
                f.write("\n/* the next build */\n")
            subprocess.run([sys.executable, OFFLINE, newer], check=True, stdout=subprocess.DEVNULL)
            old, new = build_of(served), build_of(newer)

            def publish():
                for folder, _, files in os.walk(newer):
                    for name in files:
                        src = os.path.join(folder, name)
                        dst = os.path.join(served, os.path.relpath(src, newer))
                        shutil.copyfile(src, dst)

            with CountingSite(served) as site, Browser() as b:
                url = h.page_url(site.url, served)
                g = Game.open(b, url)
                check(g.ready(), "the game did not start")
                check(kept_offline(g) == old, "not served by the first build")
                g.to_hall(g.click)
                _, money = g.tap_acorn(g.click)
                g.page.wait_for("purlo.saveStats().pending === 0", 10)

                # In play: the new build waits for the player's tap.
                publish()
                site.paths.clear()
                g.page.eval("navigator.serviceWorker.getRegistration().then(r => r.update())")
                poll(g.page, "purloPwa.updateReady()", 60)
                check(g.page.eval("purloPwa.build()") == old, "the build changed under the player")
                before = saves(g)
                g.page.eval("window.__purloReloading = 1; document.getElementById('purlo-update').click()")
                poll(g.page, f"!window.__purloReloading && purloPwa.build().then(b => b === '{new}')", 30)
                check(g.ready(), "the game did not start in the new build")
                fetched = sorted(set(site.paths))
                check(fetched == ["/page.css", "/sw.js"], f"the update fetched more than the changed file: {fetched}")
                check(g.dump()["money"] == money, f"money {g.dump()['money']} in the new build, not {money}")
                check(set(before) <= set(saves(g)), "the update lost a kept file")
                check(g.page.eval("caches.keys()") == ["purlo-build-" + new], "the old copy was kept")

                # A start no one touches moves to the next build by itself.
                shutil.rmtree(newer)
                shutil.copytree(served, newer)
                with open(os.path.join(newer, "page.css"), "a") as f:
                    f.write("/* and the one after */\n")
                subprocess.run([sys.executable, OFFLINE, newer], check=True, stdout=subprocess.DEVNULL)
                third = build_of(newer)
                publish()
                g2 = reopen(b, g, url)
                poll(g2.page, f"purloPwa.build().then(b => b === '{third}')", 60)
                check(g2.ready(), "the game did not start in the third build")
                check(g2.dump()["money"] == money, "the progress was lost on the way to the third build")

    def case_frozen_or_discarded(ctx):
        """A frozen page comes back playing; one frozen and then discarded
        (closed with no warning) shows the last progress when opened again."""
        with Browser() as b:
            g = Game.open(b, ctx.url)
            check(g.ready(), "the game did not start")
            g.to_hall(g.click)
            g.tap_acorn(g.click)
            window = g.page.send("Browser.getWindowForTarget", {"targetId": g.page.target},
                                 browser=True)["windowId"]
            g.page.send("Page.setWebLifecycleState", {"state": "frozen"})
            time.sleep(1)
            g.page.send("Page.setWebLifecycleState", {"state": "active"})
            for state in ("minimized", "normal"):  # brought back to the front
                g.page.send("Browser.setWindowBounds", {"windowId": window, "bounds": {"windowState": state}},
                            browser=True)
            g.page.wait_for("document.visibilityState === 'visible'", 5)
            g.wait_frames(10)
            _, money = g.tap_acorn(g.click)
            g.page.send("Page.setWebLifecycleState", {"state": "frozen"})
            g2 = reopen(b, g, ctx.url)
            check(g2.ready(), "the game did not start again")
            check(g2.dump()["money"] == money, f"money {g2.dump()['money']} after the discard, not {money}")

    def case_newer_save_refused(ctx):
        """A save a newer version wrote, opened by this one (as an older copy
        kept offline would), is refused and left exactly as it was."""
        with Browser() as b:
            g = Game.open(b, ctx.url)
            check(g.ready(), "the game did not start")
            g.page.close()
            # Written into the browser's storage from another page of the site.
            other = site_page(b, ctx.url)
            newer = base64.b64encode(record(777, save_format() + 1, time.time() / 86400 + 1)).decode()
            other.eval(f"""new Promise((ok, no) => {{
                const r = indexedDB.open('{DB}');
                r.onsuccess = () => {{
                    const tx = r.result.transaction('{STORE}', 'readwrite');
                    tx.objectStore('{STORE}').put(Uint8Array.from(atob('{newer}'), c => c.charCodeAt(0)),
                                                 '{SAVES}purlo_buffer01.save');
                    tx.oncomplete = () => {{ r.result.close(); ok(1); }};
                    tx.onerror = () => no(tx.error);
                }};
                r.onerror = () => no(r.error);
            }})""")
            other.close()
            g2 = Game.open(b, ctx.url)
            check(g2.ready(), "the game did not start")
            before = saves(g2)
            g2.wait_screen("rm_saveProblem")
            problem = [e for e in g2.dump()["entities"] if e["kind"] == "obj_saveProblem"]
            check(problem and problem[0]["fields"].get("newer"), f"not told as a newer save: {problem}")
            time.sleep(2)
            check(saves(g2) == before, "a save file changed while the newer save was refused")

    def case_phone_safe_areas(ctx):
        """On a notched phone the game and its controls keep clear of the
        notch, the rounded corners and the home bar, the frame as large as
        fits; a landscape phone and a tablet keep their letterbox."""
        looks = [
            ("portrait phone", 390, 844, 3, {"top": 47, "bottom": 34, "left": 0, "right": 0}),
            ("landscape phone", 844, 390, 3, {"top": 0, "bottom": 21, "left": 47, "right": 47}),
            ("tablet", 820, 1180, 2, {"top": 24, "bottom": 20, "left": 0, "right": 0}),
        ]
        with Browser() as b:
            for name, w, hgt, scale, insets in looks:
                g = Game.open(b, "about:blank")
                g.emulate({"width": w, "height": hgt, "scale": scale, "mobile": True})
                g.page.send("Emulation.setSafeAreaInsetsOverride", {"insets": insets})
                g.page.goto(ctx.url)
                check(g.ready(), f"{name}: the game did not start")
                box = g.page.eval(
                    "(() => { const c = document.querySelector('canvas').getBoundingClientRect(),"
                    " k = document.getElementById('purlo-controls').getBoundingClientRect();"
                    " return {iw: innerWidth, ih: innerHeight, l: c.left, t: c.top, r: c.right, b: c.bottom,"
                    " kt: k.top, kb: k.bottom, kl: k.left, kr: k.right}; })()")
                safe = (insets["left"], insets["top"], box["iw"] - insets["right"], box["ih"] - insets["bottom"])
                for what, (l, t, r, btm) in (("game", (box["l"], box["t"], box["r"], box["b"])),
                                              ("controls", (box["kl"], box["kt"], box["kr"], box["kb"]))):
                    check(l >= safe[0] - 0.5 and t >= safe[1] - 0.5 and r <= safe[2] + 0.5 and btm <= safe[3] + 0.5,
                          f"{name}: the {what} outside the safe area {safe}: {box}")
                gw, gh = box["r"] - box["l"], box["b"] - box["t"]
                check(abs(gw / gh - 576 / 1024) < 0.01, f"{name}: the frame is out of proportion: {box}")
                fit = min((safe[2] - safe[0]) / 576, (safe[3] - safe[1]) / 1024)
                check(gw >= 0.85 * 576 * fit, f"{name}: the frame is needlessly small: {box}")
                g.page.close()
                site_page(b, ctx.url).close()

    return [case_installable, case_phone_safe_areas, case_plays_offline, case_new_build_next_start, case_frozen_or_discarded,
            case_newer_save_refused]
