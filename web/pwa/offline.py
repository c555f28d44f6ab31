#!/usr/bin/env python3
"""Makes the built page an installable game that plays offline (a step of
`make web`, after the game and its icons are in the folder).

Into the page's folder it copies pwa.js and pwa.css, writes the web app
manifest (the game's names, its icons from `artgen --icons`, portrait,
standalone, and the caution screen's colour from the game's table of screens),
and writes sw.js: the service worker with every file of the folder and its
SHA-256, and a build name made of them, so that each new build is a new
offline copy.

    web/pwa/offline.py SITE [--page purlo.html]
"""
import argparse
import hashlib
import json
import os
import re
import shutil
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ICON_DIR = "icons"
NAME = "Purlo Bathhouse"
SHORT_NAME = "Purlo"


def fail(message):
    sys.exit(f"offline.py: {message}")


def caution_colour():
    """The background colour the game gives its caution screen, as #rrggbb."""
    table = open(os.path.join(ROOT, "src/ui/screens.cpp"), encoding="utf-8").read()
    row = re.search(r"\{kScreenCaution,[^}]*?,\s*(k\w+Background)\s*\}", table)
    if not row:
        fail("no caution row with a background in src/ui/screens.cpp")
    header = open(os.path.join(ROOT, "src/ui/screens.h"), encoding="utf-8").read()
    colour = re.search(r"constexpr Color " + row.group(1) + r"\{(\d+),\s*(\d+),\s*(\d+)\}", header)
    if not colour:
        fail(f"no {row.group(1)} in src/ui/screens.h")
    return "#" + "".join(f"{int(c):02x}" for c in colour.groups())


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        fail(f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def manifest(site, page):
    icons = []
    folder = os.path.join(site, ICON_DIR)
    if not os.path.isdir(folder):
        fail(f"no {folder} (draw the icons first: artgen --icons {folder})")
    for name in sorted(os.listdir(folder)):
        if not (name.startswith("icon-") and name.endswith(".png")):
            continue  # the tab's and the home screen's own icons are linked by the page
        w, h = png_size(os.path.join(folder, name))
        icons.append({"src": f"{ICON_DIR}/{name}", "sizes": f"{w}x{h}", "type": "image/png",
                      "purpose": "maskable" if "maskable" in name else "any"})
    if not any(i["sizes"] == "512x512" and i["purpose"] == "any" for i in icons):
        fail(f"no 512 x 512 icon in {folder}")
    colour = caution_colour()
    return {
        "id": "./",
        "name": NAME,
        "short_name": SHORT_NAME,
        "description": "A cozy idle game: run a bathhouse for animals.",
        "lang": "en",
        "start_url": "./" + page,  # the page itself: any server finds it
        "scope": "./",
        "display": "standalone",
        "orientation": "portrait",
        "background_color": colour,
        "theme_color": colour,
        "categories": ["games"],
        "icons": icons,
    }


def site_files(site):
    """Every file of the folder but the worker itself, by its path there."""
    out = {}
    for folder, dirs, files in os.walk(site):
        dirs[:] = sorted(d for d in dirs if not d.startswith("."))
        for name in sorted(files):
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, site).replace(os.sep, "/")
            if rel == "sw.js" or name.startswith("."):
                continue
            with open(path, "rb") as f:
                out[rel] = hashlib.sha256(f.read()).hexdigest()
    return out


def write_if_changed(path, text):
    if os.path.exists(path) and open(path, encoding="utf-8").read() == text:
        return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("site")
    parser.add_argument("--page", default="purlo.html")
    args = parser.parse_args()
    site = os.path.abspath(args.site)
    if not os.path.isfile(os.path.join(site, args.page)):
        fail(f"no {args.page} in {site} (build the page first)")

    for name in ("pwa.js", "pwa.css"):
        target = os.path.join(site, name)
        if not os.path.exists(target) or open(target, "rb").read() != open(os.path.join(HERE, name), "rb").read():
            shutil.copyfile(os.path.join(HERE, name), target)
    write_if_changed(os.path.join(site, "manifest.webmanifest"),
                     json.dumps(manifest(site, args.page), indent=1, ensure_ascii=False) + "\n")

    files = site_files(site)
    build = hashlib.sha256(json.dumps(files, sort_keys=True).encode()).hexdigest()[:16]
    worker = open(os.path.join(HERE, "sw.js"), encoding="utf-8").read()
    for key, value in (('"@BUILD@"', json.dumps(build)), ('"@FILES@"', json.dumps(files, indent=1)),
                       ('"@PAGE@"', json.dumps(args.page))):
        if key not in worker:
            fail(f"sw.js has no {key}")
        worker = worker.replace(key, value)
    write_if_changed(os.path.join(site, "sw.js"), worker)
    size = sum(os.path.getsize(os.path.join(site, f)) for f in files)
    print(f"offline copy: build {build}, {len(files)} files, {size / 1e6:.2f} MB")


if __name__ == "__main__":
    main()
