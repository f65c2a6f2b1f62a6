#!/usr/bin/env bash
# The size of the browser edition as a browser fetches it: each file of build-web/site/ raw and
# gzipped (gzip -9), the total, and the single-file pages. Build it first with tools/web
# --single-file.
set -euo pipefail
cd "$(dirname "$0")/.."
site=build-web/site
[ -f "$site/hydrodesign.wasm" ] || { echo "no site in $site: run tools/web first" >&2; exit 2; }
total=0 total_gzipped=0
printf '%-20s %10s %10s\n' file bytes gzipped
for file in "$site"/index.html "$site"/studio.html "$site"/hydrodesign.js "$site"/hydrodesign.wasm \
  "$site"/hydrodesign.data; do
  raw=$(stat -c %s "$file")
  gzipped=$(gzip -9c "$file" | wc -c)
  total=$((total + raw)) total_gzipped=$((total_gzipped + gzipped))
  printf '%-20s %10d %10d\n' "$(basename "$file")" "$raw" "$gzipped"
done
printf '%-20s %10d %10d\n' "site" "$total" "$total_gzipped"
for page in hydrodesign.html hydrodesign-studio.html; do
  if [ -f "build-web/$page" ]; then
    printf '%-20s %10d %10d\n' "$page" "$(stat -c %s "build-web/$page")" \
      "$(gzip -9c "build-web/$page" | wc -c)"
  fi
done
