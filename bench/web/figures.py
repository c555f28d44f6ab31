#!/usr/bin/env python3
"""The browser's side of bench/web_figures.sh: the game's page and the trivial
SDL page (bench/web/trivial_page.cpp) in headless Chromium, each in a browser
of its own with a fresh profile, measured from outside (the CPU time of every
process of that browser) and from the page (its timeline, heap and frames).
Prints one JSON object of figures on standard output.

    bench/web/figures.py --site build-web/site --bench-site build-web/game/bench
                         --seconds 10 --memory-minutes 30 --startup-runs 7 --busy-save FILE
"""

import argparse
import gzip
import json
import os
import statistics
import subprocess
import sys
import time
import urllib.parse

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "web", "tests"))
from cdp import Browser, Site  # noqa: E402
from game import CAUTION_TAP, TITLE_START, Game, page_url  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def log(*args):
    print(*args, file=sys.stderr, flush=True)


def process_tree(root):
    """The process and all its descendants, as {pid: command line}."""
    children, cmd = {}, {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                ppid = int(f.read().rsplit(")", 1)[1].split()[1])
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                cmd[int(entry)] = f.read().replace(b"\0", b" ").decode(errors="replace")
        except OSError:
            continue
        children.setdefault(ppid, []).append(int(entry))
    tree, todo = {}, [root]
    while todo:
        pid = todo.pop()
        tree[pid] = cmd.get(pid, "")
        todo.extend(children.get(pid, []))
    return tree


def cpu_ticks(pids):
    total = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])  # utime, stime
        except OSError:
            pass
    return total


def cpu_percent(browser, seconds):
    """Percent of one core used over `seconds` by the whole browser, and by its
    page (renderer) processes alone."""
    tree = process_tree(browser.proc.pid)
    renderers = [p for p, c in tree.items() if "--type=renderer" in c]
    a_all, a_r = cpu_ticks(tree), cpu_ticks(renderers)
    time.sleep(seconds)
    b_all, b_r = cpu_ticks(tree), cpu_ticks(renderers)
    scale = 100.0 / TICKS / seconds
    return round((b_all - a_all) * scale, 1), round((b_r - a_r) * scale, 1)


def memory_mib(page):
    """The page's WebAssembly memory and JavaScript heap in use, MiB."""
    wasm = page.eval("(typeof wasmMemory !== 'undefined' ? wasmMemory.buffer :"
                     " Module.HEAPU8.buffer).byteLength")
    js = page.send("Runtime.getHeapUsage")["usedSize"]
    return round(wasm / 2**20, 1), round(js / 2**20, 1)


def transfer_sizes(site, urls):
    """Bytes of each file the page fetched, as is, gzip -9 and brotli -q 11."""
    raw = gz = br = 0
    have_brotli = subprocess.run(["sh", "-c", "command -v brotli"], capture_output=True).returncode == 0
    files = []
    for url in sorted(urls):
        path = os.path.join(site, urllib.parse.urlparse(url).path.lstrip("/"))
        if not os.path.isfile(path):
            continue
        data = open(path, "rb").read()
        raw += len(data)
        gz += len(gzip.compress(data, 9))
        if have_brotli:
            br += len(subprocess.run(["brotli", "-c", "-q", "11", path], capture_output=True,
                                     check=True).stdout)
        files.append(os.path.relpath(path, site))
    return {"files": files, "raw": raw, "gzip": gz, "brotli": br if have_brotli else None}


def fetched_urls(browser, session):
    return {e["response"]["url"] for e in browser.events("Network.responseReceived", session)
            if e["response"]["url"].startswith("http://127.0.0.1")}


def first_frame_ms(page, hook):
    """Milliseconds from the start of the page's navigation to its first frame
    (window[hook].firstFrameMs, set by the page at its first frame)."""
    return page.wait_for(f"window.{hook} && {hook}.firstFrameMs", 60)


def open_watched(browser, url):
    """The game in a new tab whose fetches are recorded, once it plays."""
    page = browser.new_page("about:blank", 500, 900)
    page.send("Network.enable")
    g = Game.attach(browser, page, url)
    g.ready()
    return g


def to_title(g):
    """From a start to the title screen, at rest."""
    g.ready()
    g.wait_screen("rm_caution")
    g.click(*CAUTION_TAP)
    g.wait_screen("rm_title")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--site", required=True, help="the game's page")
    ap.add_argument("--bench-site", required=True, help="the figures' pages")
    ap.add_argument("--seconds", type=float, default=10)
    ap.add_argument("--memory-minutes", type=float, default=30)
    ap.add_argument("--startup-runs", type=int, default=7)
    ap.add_argument("--busy-save", required=True, help="a save record of the busiest bath hall")
    args = ap.parse_args()
    out = {}
    with Site(args.site) as site, Site(args.bench_site) as bench:
        game_url = page_url(site.url, args.site)
        trivial_url = bench.url + "purlo_trivial_page.html"
        frames_url = bench.url + "purlo_bath_frames.html"

        # Start-up, each in a new browser (nothing cached): from the page's
        # navigation to its first frame, and from starting the browser.
        log("start-up ...")
        for name, url, hook in (("game", game_url, "purlo"), ("trivial", trivial_url, "trivial")):
            nav, cold = [], []
            for _ in range(args.startup_runs):
                t0 = time.time()
                with Browser() as b:
                    page = b.new_page(url, 500, 900)
                    nav.append(first_frame_ms(page, hook))
                    origin = page.eval("performance.timeOrigin")
                    cold.append(origin + nav[-1] - t0 * 1000)
            out[f"start_{name}_ms"] = round(statistics.median(nav), 1)
            out[f"start_{name}_cold_ms"] = round(statistics.median(cold), 1)

        # CPU of the title at rest, hidden, and of the trivial page.
        log("CPU ...")
        with Browser() as b:
            g = open_watched(b, game_url)
            to_title(g)
            time.sleep(2)
            out["cpu_title"], out["cpu_title_page"] = cpu_percent(b, args.seconds)
            g.set_window("minimized")
            time.sleep(1)
            out["cpu_hidden"], out["cpu_hidden_page"] = cpu_percent(b, args.seconds)
            urls = fetched_urls(b, g.page.session)
        with Browser() as b:
            page = b.new_page(trivial_url, 500, 900)
            page.wait_for("window.trivial && trivial.frames > 10", 30)
            time.sleep(2)
            out["cpu_trivial"], out["cpu_trivial_page"] = cpu_percent(b, args.seconds)

        # Memory in the busiest bath hall, over the run.
        log("memory ...")
        with Browser() as b:
            g = open_watched(b, game_url)
            g.import_save(args.busy_save)
            to_title(g)
            g.click(*TITLE_START)
            g.wait_screen("rm_bath00")
            out["hall_animals"] = sum(1 for e in g.dump()["entities"] if e["kind"].startswith("obj_animal0"))
            time.sleep(5)
            samples = [memory_mib(g.page)]
            log(f"  start: wasm {samples[0][0]} MiB, JS {samples[0][1]} MiB")
            out["cpu_hall"], out["cpu_hall_page"] = cpu_percent(b, args.seconds)
            end = time.monotonic() + args.memory_minutes * 60
            while time.monotonic() < end:
                time.sleep(min(60, max(0, end - time.monotonic())))
                samples.append(memory_mib(g.page))
                log(f"  minute {len(samples) - 1}: wasm {samples[-1][0]} MiB, JS {samples[-1][1]} MiB")
            totals = [w + j for w, j in samples]
            out["mem_wasm_start"], out["mem_js_start"] = samples[0]
            out["mem_start"], out["mem_end"], out["mem_max"] = totals[0], totals[-1], max(totals)
            out["mem_minutes"] = args.memory_minutes
            out["mem_still_in_hall"] = g.screen() == "rm_bath00"
            urls |= fetched_urls(b, g.page.session)
        out["transfer"] = transfer_sizes(args.site, urls)

        # The busiest frame's logic and drawing in WebAssembly.
        log("frames ...")
        with Browser() as b:
            page = b.new_page(frames_url, 500, 900)
            out["frames"] = page.wait_for("window.benchResult", 300)
    print(json.dumps(out))


if __name__ == "__main__":
    main()
