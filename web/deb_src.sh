#!/bin/sh
# Adds a deb-src entry for every suite the machine's Debian sources already use,
# so that `apt-get source` can fetch the libraries the browser build compiles.
# Idempotent; needs root. Reads deb822 (.sources) and one-line (.list) entries.
set -eu
out=/etc/apt/sources.list.d/purlo-deb-src.sources
if grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  exit 0
fi
tmp=$(mktemp)
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  # Copy each stanza that serves binary packages from a Debian archive, as deb-src.
  awk '
    BEGIN { RS=""; FS="\n" }
    /Types:[^\n]*deb/ && /URIs:[^\n]*debian/ {
      for (i = 1; i <= NF; i++) {
        if ($i ~ /^#/) continue
        if ($i ~ /^Types:/) print "Types: deb-src"; else print $i
      }
      print ""
    }' "$f" >>"$tmp"
done
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list >"$tmp.list"
  [ -s "$tmp.list" ] && cp "$tmp.list" /etc/apt/sources.list.d/purlo-deb-src.list
  rm -f "$tmp.list"
fi
if [ -s "$tmp" ]; then
  cp "$tmp" "$out"
  chmod 644 "$out"
fi
rm -f "$tmp"
echo "Added deb-src entries for the browser build's library sources"
