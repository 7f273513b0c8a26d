#!/usr/bin/env bash
# The lite player on a screen that draws through no OpenGL: one message box, one "startup" report, the
# marker of a renderer being tried taken away, and no second start.
#   lite_without_opengl.sh LITE
set -euo pipefail
lite=$1
source "$(dirname "$0")/show_tools.sh"

# The message box is zenity's: a stand-in notes each box and closes it at once.
mkdir -p "$HOME/bin" "$data"
cat >"$HOME/bin/zenity" <<'STAND_IN'
#!/bin/sh
printf '%s\n' "$*" >>"$HOME/boxes"
STAND_IN
chmod +x "$HOME/bin/zenity"
export PATH=$HOME/bin:$PATH
printf OpenGL >"$data/gpu_starting"

code=0
timeout 120 "$lite" 2>"$HOME/said" || code=$?
expect "the exit code" "$code" 1
expect "message boxes" "$(grep -c -- '--error' "$HOME/boxes")" 1
grep -q 'OpenGL 2' "$HOME/boxes" || fail "the box says: $(cat "$HOME/boxes")"
[ ! -e "$data/gpu_starting" ] || fail "the marker is still there"
# Other checks run the same program side by side; only one that has this check's home is a second start.
for pid in $(pgrep -f "^$lite" || true); do
  if grep -qxF "HOME=$HOME" < <(tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null); then
    fail "lite started again: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
  fi
done
reports=("$data"/reports/*.json)
expect "reports" "${#reports[@]}" 1
python3 - "${reports[0]}" <<'PY' || fail "the report is not as it should be: $(cat "${reports[0]}")"
import json, sys
report = json.load(open(sys.argv[1]))
assert report["kind"] == "startup", report["kind"]
message = report["message"]
assert message.startswith("เปิดโปรแกรมไม่ขึ้น (สร้างหน้าต่างไม่ได้): "), message
assert message.splitlines()[-1].startswith("[เครื่อง: ตัวเล็ก (Lite) 7.0.0 · "), message
PY
