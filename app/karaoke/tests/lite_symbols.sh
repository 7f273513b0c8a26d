#!/usr/bin/env bash
# The lite player holds none of the full edition's code: no function or data that the full edition's library
# defines for its own, and none of the steps that only the full player takes: the stage lights' Art-Net frames,
# the planner's save and the command overlay's window.
# lite_symbols.sh PROGRAM FULL_EDITION_LIBRARY
set -euo pipefail
program=$1 full=$2

defined() { nm --defined-only -P "$1" 2>/dev/null | awk 'NF >= 2 {print $1, $2}'; }

found=$(comm -12 <(defined "$full" | awk '$2 ~ /^[TDBR]$/ {print $1}' | sort -u) \
  <(defined "$program" | awk '{print $1}' | sort -u) | c++filt)
steps=$(nm -C --defined-only "$program" | grep -E \
  ' zov::lights::send_frame\(| zov::planner::save\(| zov::player::ui::overlay_window\(' || true)

if [ -n "$found$steps" ]; then
  echo "$(basename "$program") holds what only the full player has:" >&2
  printf '%s\n' "$found" "$steps" | sed '/^$/d' | head -40 >&2
  exit 1
fi
echo "$(basename "$program"): nothing of the full edition"
