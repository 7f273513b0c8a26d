#!/usr/bin/env bash
# On a starved machine, 20 s of play write one report of kind "slow", whose message opens with five lines of
# figures; the windows after it write none.
#   slow_machine.sh PLAYER
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
slow_reports() { grep -l '"kind":"slow"' "$data"/reports/*.json 2>/dev/null || true; }
reported() { [ -n "$(slow_reports)" ]; }
position() { sed -nE 's/.*"pos":([0-9]+).*/\1/p' "$data/session.json"; }

mkdir -p "$data"
echo '{"tour_done": true}' >"$data/config.json"
# One processor, which four busy loops share with the player; the screen is drawn in software. The loops run at
# the priority the player gives itself, five steps above the usual one: at the usual one they left it nearly half
# the processor, which on a quiet machine drew fast enough to be no slow machine at all.
cpu=$(taskset -pc $$ | sed 's/.*: //; s/[,-].*//')
for _ in 1 2 3 4; do
  taskset -c "$cpu" nice -n -5 sh -c 'while :; do :; done' &
  own $!
done
# The longest of the test songs, which plays on for two windows and more.
taskset -c "$cpu" "$player" ZOVTEST2 &
own $!
await reported

report=$(slow_reports)
figures=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["message"].split("\n\n")[0])' "$report")
expect "lines of figures" "$(wc -l <<<"$figures")" 5
case $figures in
  "เครื่องช้า: "*"
ภาพ "*" ครั้ง/วินาที (เป้า 20) · "*"
แยกส่วน (ms ต่อภาพ): logic "*"
เสียง: โหลดสูงสุด "*"
ตั้งค่า: การใช้ CPU "*) ;;
  *) fail "the report does not read as it should: $figures" ;;
esac

# Another whole window of play.
reported_at=$(position)
played_on() { (($(position) >= reported_at + 22)); }
await played_on
expect "slow reports" "$(slow_reports | wc -l)" 1
