#!/usr/bin/env bash
# Renders the PNG icons from the scalable one (needs rsvg-convert, Debian
# package librsvg2-bin). The PNGs are kept in the repository so that a build
# needs no image tools.
set -euo pipefail
cd "$(dirname "$0")"
for size in 48 128; do
  rsvg-convert -w "$size" -h "$size" org.formwright.Formwright.svg -o "formwright-$size.png"
done
