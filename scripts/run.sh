#!/usr/bin/env bash
# Builds and starts the program. On first use the shipped data folder is
# copied to <drive C>/Programmi/Lumidaro/; a user's files are never overwritten.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
drive_c="${LUMIDARO_DRIVE_C:-${XDG_DATA_HOME:-$HOME/.local/share}/lumidaro/drive_c}"
target="$drive_c/Programmi/Lumidaro"
if [ ! -f "$target/Dati/Default.txt" ] && [ -d data ] && [ -n "$(ls -A data 2>/dev/null | grep -v "^\.keep$")" ]; then
  mkdir -p "$target"
  cp -rn data/. "$target/"
fi
exec ./build/lumidaro
