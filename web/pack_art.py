#!/usr/bin/python3
"""Makes the browser build's copy of the art tool's pictures and sounds, smaller to send.

- Every PNG is recompressed losslessly with optipng, keeping its colour type, bit
  depth and palette (-nx), so each decodes to the very pixels, in the very format,
  the desktop's copy does.
- Every sound longer than MUSIC_SECONDS (the music, which the mixer streams) is
  encoded as Ogg Vorbis with oggenc, which the browser build's mixer decodes;
  short effects stay WAV, being small and decoded whole. The copy's manifest names
  the new file, so the game finds the music by the same name.

Each result is kept in CACHE_DIR under the hash of its input and of the tool's
command, so a rebuild redoes only what changed. The output folder is updated in
place: unchanged files are left untouched (their times too), files the art tool no
longer draws are removed, and OUT_DIR.stamp is rewritten whenever anything changed
(the page's data is packed again when it is).

    web/pack_art.py ART_DIR OUT_DIR CACHE_DIR [JOBS]
"""
import concurrent.futures
import functools
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import wave

MUSIC_SECONDS = 10
PNG_COMMAND = ["optipng", "-quiet", "-o2", "-nx"]
# A fixed stream serial number makes the encoding the same bytes every time.
OGG_COMMAND = ["oggenc", "--quiet", "-q", "3", "--serial", "1"]


@functools.lru_cache(maxsize=None)
def tool_version(program):
    out = subprocess.run([program, "--version"], check=True, capture_output=True,
                         text=True).stdout
    return out.splitlines()[0] if out else program


def cached(cache_dir, source, command, suffix, run):
    """The cached result of `run(source, target)` for this input and command."""
    h = hashlib.sha256()
    h.update("\0".join(command + [tool_version(command[0])]).encode())
    with open(source, "rb") as f:
        h.update(f.read())
    target = os.path.join(cache_dir, h.hexdigest()[:32] + suffix)
    if not os.path.exists(target):
        with tempfile.TemporaryDirectory(dir=cache_dir) as tmp:
            out = os.path.join(tmp, "out" + suffix)
            run(source, out, tmp)
            os.replace(out, target)
    return target


def optimise_png(source, out, tmp):
    work = os.path.join(tmp, "in.png")
    shutil.copyfile(source, work)
    subprocess.run(PNG_COMMAND + ["--", work], check=True)
    # optipng leaves a file it cannot shrink as it is.
    os.replace(work, out)


def encode_ogg(source, out, tmp):
    subprocess.run(OGG_COMMAND + ["-o", out, source], check=True)


def seconds_of(wav_path):
    with wave.open(wav_path, "rb") as w:
        return w.getnframes() / float(w.getframerate())


def same_file(a, b):
    if not os.path.exists(b) or os.path.getsize(a) != os.path.getsize(b):
        return False
    with open(a, "rb") as fa, open(b, "rb") as fb:
        return fa.read() == fb.read()


def place(source, target):
    """Copies `source` to `target` unless it already holds the same bytes; true if it did."""
    if same_file(source, target):
        return False
    os.makedirs(os.path.dirname(target), exist_ok=True)
    shutil.copyfile(source, target + ".tmp")
    os.replace(target + ".tmp", target)
    return True


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    art_dir, out_dir, cache_dir = sys.argv[1:4]
    jobs = int(sys.argv[4]) if len(sys.argv) == 5 else os.cpu_count() or 2
    os.makedirs(cache_dir, exist_ok=True)
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(art_dir, "manifest.json"), encoding="utf-8") as f:
        manifest = json.load(f)

    # (file in the art folder, file in the copy, how it is made or None to copy).
    work = []
    for entry in manifest.get("sprites", {}).values():
        kind = (PNG_COMMAND, ".png", optimise_png) if entry["file"].endswith(".png") else None
        work.append((entry["file"], entry["file"], kind))
    for entry in manifest.get("sounds", {}).values():
        source = entry["file"]
        if source.endswith(".wav") and seconds_of(os.path.join(art_dir, source)) > MUSIC_SECONDS:
            entry["file"] = source[:-len(".wav")] + ".ogg"
            work.append((source, entry["file"], (OGG_COMMAND, ".ogg", encode_ogg)))
        else:
            work.append((source, source, None))

    def make(item):
        source, target, kind = item
        path = os.path.join(art_dir, source)
        if kind:
            path = cached(cache_dir, path, *kind)
        return target, place(path, os.path.join(out_dir, target))

    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        made = list(pool.map(make, work))
    kept = set(target for target, _ in made)
    changed = any(written for _, written in made)

    text = json.dumps(manifest, indent=1, sort_keys=True) + "\n"
    manifest_path = os.path.join(out_dir, "manifest.json")
    old = open(manifest_path, encoding="utf-8").read() if os.path.exists(manifest_path) else None
    if old != text:
        changed = True
        with open(manifest_path + ".tmp", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(manifest_path + ".tmp", manifest_path)
    kept.add("manifest.json")
    for root, _, files in os.walk(out_dir):
        for name in files:
            rel = os.path.relpath(os.path.join(root, name), out_dir)
            if rel not in kept:
                changed = True
                os.remove(os.path.join(root, name))
    stamp = out_dir.rstrip("/") + ".stamp"
    if changed or not os.path.exists(stamp):
        with open(stamp, "w", encoding="utf-8") as f:
            f.write("the packed art changed\n")


if __name__ == "__main__":
    main()
