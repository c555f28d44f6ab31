#!/usr/bin/python3
"""Cuts the game's fonts down to the characters it can show, for the browser build.

The families come from web/fonts.txt; each is found through fontconfig (the same
files the desktop build opens) and cut with fontTools' subsetter to the characters
of the languages of Language.json that its line names (the languages whose texts
the game draws in it, "*" for all), the game's own source texts and printable ASCII
(numbers, signs), keeping outlines, hinting and layout tables as they are, so text
draws exactly as on the desktop. Writes OUT/*.otf|ttf and OUT/fonts.json, the table
the page's font lookup reads: [{"family", "bold", "file"}]. A font is cut again only
when its source file, its characters or the cut's options change (OUT.keys.json);
OUT.stamp is rewritten whenever a font or the table changed.

    web/subset_fonts.py FONTS_TXT LANGUAGE_JSON SRC_DIR OUT_DIR
"""
import hashlib
import json
import os
import pathlib
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont


def texts_of(value, languages, out):
    """Adds the characters of every text of `value` in `languages` (None: all)."""
    if isinstance(value, str):
        out.update(value)
    elif isinstance(value, dict):
        for k, v in value.items():
            if languages is None:
                out.update(k)
            if languages is None or k in languages:
                texts_of(v, None, out)
            elif isinstance(v, (dict, list)):
                texts_of(v, languages, out)
    elif isinstance(value, list):
        for v in value:
            texts_of(v, languages, out)


def characters(texts, languages, src_dir):
    """The characters a font keeps: its languages' texts, the code's and ASCII."""
    chars = set(chr(c) for c in range(0x20, 0x7F))
    texts_of(texts, languages, chars)
    # Texts written in the code itself (labels, line-breaking rules).
    for path in pathlib.Path(src_dir).rglob("*"):
        if path.suffix in (".cpp", ".h"):
            chars.update(c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7F)
    return "".join(sorted(c for c in chars if c.isprintable() or c == " "))


def match(family, bold):
    pattern = family + (":bold" if bold else ":regular")
    out = subprocess.run(["fc-match", "-f", "%{file}\n%{index}\n%{family}", pattern],
                         check=True, capture_output=True, text=True).stdout.split("\n")
    return out[0], int(out[1] or 0), out[2].split(",")


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    fonts_txt, language_json, src_dir, out_dir = sys.argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    with open(language_json, encoding="utf-8") as f:
        texts = json.load(f)
    recipe = open(__file__, encoding="utf-8").read()
    keys_path = out_dir.rstrip("/") + ".keys.json"
    keys = json.load(open(keys_path, encoding="utf-8")) if os.path.exists(keys_path) else {}
    table = []
    changed = False
    for line in open(fonts_txt, encoding="utf-8"):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        family, weight, shipped, languages = [p.strip() for p in line.split("|")]
        bold = weight == "bold"
        languages = None if languages == "*" else set(languages.split())
        text = characters(texts, languages, src_dir)
        path, index, names = match(family, bold)
        if family.lower() != "sans-serif" and family not in [n.strip() for n in names]:
            sys.exit(f"subset_fonts: font family '{family}' is not installed (run 'make deps')")
        target = os.path.join(out_dir, shipped)
        table.append({"family": family, "bold": bold, "file": shipped})
        key = hashlib.sha256("\0".join(
            [recipe, path, str(index), str(os.path.getmtime(path)), text]).encode()).hexdigest()
        if os.path.exists(target) and keys.get(shipped) == key:
            continue
        if path.lower().endswith((".ttc", ".otc")):
            font = TTCollection(path, lazy=False, recalcTimestamp=False).fonts[index]
        else:
            font = TTFont(path, lazy=False, recalcTimestamp=False)
        options = subset.Options()
        options.hinting = True
        options.legacy_kern = True
        options.notdef_outline = True
        options.name_IDs = ["*"]
        options.name_languages = ["*"]
        options.recalc_bounds = False
        options.recalc_timestamp = False
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=text)
        subsetter.subset(font)
        font.save(target + ".tmp")
        os.replace(target + ".tmp", target)
        keys[shipped] = key
        changed = True
        with open(keys_path, "w", encoding="utf-8") as f:
            json.dump(keys, f, indent=1)
    text = json.dumps(table, ensure_ascii=False, indent=1) + "\n"
    table_path = os.path.join(out_dir, "fonts.json")
    if not os.path.exists(table_path) or open(table_path, encoding="utf-8").read() != text:
        changed = True
        with open(table_path, "w", encoding="utf-8") as f:
            f.write(text)
    # Rewritten only when a font or the table changed: the page's data is packed
    # again when it is.
    stamp = out_dir.rstrip("/") + ".stamp"
    if changed or not os.path.exists(stamp):
        with open(stamp, "w", encoding="utf-8") as f:
            f.write("the cut fonts changed\n")


if __name__ == "__main__":
    main()
