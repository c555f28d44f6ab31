#!/usr/bin/env python3
"""Figures of the installed, offline game in headless Chromium (not a test):
the size of the offline copy, a start from it with no network (navigation to
the first frame), and a start from the network on a throttled "slow 4G"
profile, first visit and with the offline copy kept.

    bench/offline_figures.py [--site build-web/site] [--runs 5]

The page is served by web/serve.py, compressed as a web server would send it.
"Slow 4G" is the browser's own preset: 1.6 Mbit/s down, 750 kbit/s up (each
at 90 %), 150 ms round trips (x 3.75).
"""

import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import time

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.join(ROOT, "web", "tests"))
from cdp import Browser  # noqa: E402

SLOW_4G = {"offline": False, "latency": 150 * 3.75, "downloadThroughput": 1.6e6 / 8 * 0.9,
           "uploadThroughput": 750e3 / 8 * 0.9}
OFFLINE = {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1}


class Server:
    """web/serve.py on a free port, until stop()."""

    def __init__(self, site):
        self.proc = subprocess.Popen([sys.executable, os.path.join(ROOT, "web", "serve.py"), site, "--port", "0"],
                                     stdout=subprocess.PIPE, text=True)
        self.url = self.proc.stdout.readline().strip()
        if not self.url.startswith("http"):
            raise SystemExit("offline figures: web/serve.py did not start")

    def stop(self):
        self.proc.terminate()
        self.proc.wait()


def first_frame(page, timeout=600):
    """Milliseconds from the navigation's start to the game's first frame."""
    page.wait_for("window.purlo && purlo.firstFrameMs !== null", timeout, interval=0.1)
    return page.eval("purlo.firstFrameMs")


def network(page, conditions):
    page.send("Network.enable")
    page.send("Network.emulateNetworkConditions", conditions)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--site", default=os.path.join(ROOT, "build-web", "site"))
    ap.add_argument("--page", default="purlo.html")
    ap.add_argument("--runs", type=int, default=5)
    args = ap.parse_args()
    worker = open(os.path.join(args.site, "sw.js"), encoding="utf-8").read()
    files = json.loads(re.search(r"const FILES = (\{.*?\});", worker, re.S).group(1))
    size = sum(os.path.getsize(os.path.join(args.site, f)) for f in files)
    print(f"offline copy: {len(files)} files, {size / 2**20:.1f} MiB as kept by the browser")

    server = Server(args.site)
    url = server.url + args.page
    try:
        # A first visit on slow 4G: every file over the network, compressed.
        with Browser() as b:
            p = b.new_page("about:blank", 800, 1000)
            p.send("Network.enable")
            p.send("Network.setCacheDisabled", {"cacheDisabled": True})
            network(p, SLOW_4G)
            p.send("Page.navigate", {"url": url})
            slow = first_frame(p)
            sent = sum(e.get("encodedDataLength", 0) for e in b.events("Network.loadingFinished", p.session))
            print(f"start from the network, slow 4G, first visit: {slow / 1000:.1f} s to the first frame"
                  f" ({sent / 2**20:.1f} MiB sent)")

        with Browser() as b:
            p = b.new_page(url, 800, 1000)
            first_frame(p)
            p.wait_for("purloPwa.offline()", 120)
            p.wait_for("!!navigator.serviceWorker.controller", 30)
            usage = p.eval("navigator.storage.estimate().then(e => (e.usageDetails || {}).caches || e.usage)")
            print(f"offline copy in the browser's storage: {usage / 2**20:.1f} MiB")
            p.close()

            def starts(conditions):
                times = []
                for _ in range(args.runs):
                    q = b.new_page("about:blank", 800, 1000)
                    network(q, conditions)
                    q.send("Page.navigate", {"url": url})
                    times.append(first_frame(q))
                    q.close()
                return statistics.median(times), min(times), max(times)

            med, lo, hi = starts(SLOW_4G)
            print(f"start from the offline copy, slow 4G: {med:.0f} ms median to the first frame"
                  f" ({lo:.0f}-{hi:.0f}, {args.runs} runs)")
            server.stop()
            med, lo, hi = starts(OFFLINE)
            print(f"start from the offline copy, no network: {med:.0f} ms median to the first frame"
                  f" ({lo:.0f}-{hi:.0f}, {args.runs} runs)")
    finally:
        if server.proc.poll() is None:
            server.stop()


if __name__ == "__main__":
    main()
