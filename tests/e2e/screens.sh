#!/usr/bin/env bash
# Screens started at once, each in a network of its own as the checks' are, all start, each on a display number of
# its own: two on one number shared the keyboard map that the screen compiles at its start, and one of them could
# end without a word.
#   screens.sh HEADLESS
set -euo pipefail
headless=$1
said=$(mktemp -d)
trap 'rm -rf "$said"' EXIT

runs=(1 2 3 4 5 6)
pids=()
for run in "${runs[@]}"; do
  "$headless" --no-sound sh -c 'xdpyinfo >/dev/null && echo "$DISPLAY" && sleep 2' >"$said/$run" 2>&1 &
  pids+=($!)
done
failed=0
for run in "${runs[@]}"; do
  wait "${pids[run - 1]}" || { echo "screen $run did not start: $(cat "$said/$run")" >&2 && failed=1; }
done
((!failed)) || exit 1
numbers=$(cat "$said"/* | sort -u | wc -l)
[ "$numbers" = ${#runs[@]} ] || { echo "the screens took $numbers display numbers among them: $(cat "$said"/* | xargs)" >&2 && exit 1; }
