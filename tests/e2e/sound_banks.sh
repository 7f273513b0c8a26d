#!/usr/bin/env bash
# Sound banks added as a host adds them: Ctrl F opens the sound window on its banks, the add button opens the
# system's file dialog, and each file chosen there takes its row in the rack below the SoundFont 3 the player
# starts with. A SoundFont 2 and a packed bank load, the packed one with its maker and version beneath its name; a
# damaged copy says it could not load. A bank's path copied from its row's menu and pasted into the instrument search shows whole there and
# finds no instrument. Escape closes an open list first and then the window. The rack is stored as it stands.
#   sound_banks.sh PLAYER
set -euo pipefail
player=$1
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"
mkdir -p Banks
bank=/usr/share/sounds/sf2/TimGM6mb.sf2
[ -e "$bank" ] || fail "no $bank to add"
cp "$bank" Banks/
# A packed bank: the SoundFont behind its five texts (name, maker, rights, version, note), as the packer
# writes it; and a SoundFont cut off after its first 100 kB.
python3 - Banks/TimGM6mb.sf2 Banks/Studio.zovsf <<'EOF'
import struct, sys
font = open(sys.argv[1], "rb").read()
info = b"".join(struct.pack("<H", len(text)) + text
                for text in (b"Studio Piano", b"ZOV Sound Lab", b"", b"2.1", b""))
with open(sys.argv[2], "wb") as out:
    out.write(b"ZOVSF\x01\x00\x00" + bytes(12) + struct.pack("<I", len(info)) + info)
    out.write(struct.pack("<Q", len(font)) + font + bytes(8))
EOF
head -c 100000 Banks/TimGM6mb.sf2 >Banks/Broken.sf2

start_player '{"tour_done": true, "language": "Thai"}'
on_window "$window" key ctrl+f
dialog() { window_of 'เลือก SoundFont / SFZ' | grep . || { echo "no file dialog is shown" && return 1; }; }
dialog_gone() { ! dialog >/dev/null || { echo "the file dialog is still shown" && return 1; }; }
for bank in TimGM6mb.sf2 Studio.zovsf Broken.sf2; do
  find_text "$window" "SoundFont / SFZ"
  on_window "$window" mousemove --sync $text_at click 1
  await dialog
  on_window "$(dialog)" key ctrl+l
  xdotool type --delay 20 "$HOME/Banks/$bank"
  xdotool key Return
  await dialog_gone
  sleep 1 # a frame of the player's takes the dialog's answer
done
read -ra geometry <<<"$(geometry_of "$window")"
xdotool mousemove --sync $((geometry[0] + geometry[2] / 2)) $((geometry[1] + geometry[3] - 10))
find_text "$window" "ZOVSF · ZOV Sound Lab · v2.1"
find_text "$window" "โหลดไม่ได้"
shot banks.png

# The first bank's path, from its row's menu, pasted into the instrument search.
find_text "$window" "TimGM6mb"
read -r x y <<<"$text_at"
pick_from_menu "$window" $((x - geometry[0])) $((y - geometry[1])) "คัดลอกที่อยู่ไฟล์"
# The pages' names down the window's left side, beside the drum kit's: the instruments' is also in its heading.
find_text "$window" "ชุดกลอง"
read -r x y <<<"$text_at"
find_text "$window" "เครื่องดนตรี" $((x - geometry[0] - 60)) 0 150 $((y - geometry[1]))
on_window "$window" mousemove --sync $text_at click 1
find_text "$window" "ค้นหาเครื่องดนตรี เช่น guitar, sax, 28"
on_window "$window" mousemove --sync $text_at click 1 key ctrl+v
find_text "$window" "Banks/TimGM6mb.sf2"
find_text "$window" "ไม่พบเครื่องดนตรี"

# A list open on the page: the first Escape closes it and leaves the window, the second closes the window.
xdotool key ctrl+a BackSpace
find_text "$window" "ตามแชนแนล"
on_window "$window" mousemove --sync $text_at click 1
sleep 1
shot list.png
on_window "$window" key Escape
sleep 1
# Whether a text shows in the window, read once: `shows TEXT`
shows() {
  local picture=$HOME/once.png
  ffmpeg -loglevel error -y -f x11grab -video_size "${geometry[2]}x${geometry[3]}" -i "$DISPLAY+${geometry[0]},${geometry[1]}" \
    -frames:v 1 "$picture" && OMP_THREAD_LIMIT=1 python3 "$e2e_folder/screen_text.py" "$picture" 0 0 "$1" >/dev/null 2>&1
}
shows "เลือกเสียงให้เครื่องดนตรี GM" || fail "the first Escape closed the sound window along with its list"
on_window "$window" key Escape
closed() { ! shows "เลือกเสียงให้เครื่องดนตรี GM" || { echo "the sound window still shows" && return 1; }; }
await closed

# The rack is stored as it stands when the player ends.
close_window 'ZOVELTA KARAOKE'
ended "${owned[-1]}" "the player"
[ ! -e "$data/crash.log" ] || fail "$(cat "$data/crash.log")"
stored=$(python3 -c "import json; print(' '.join(p.rsplit('/', 1)[-1] for p in json.load(open('$data/config.json'))['soundfonts']))")
echo "the stored rack: $stored"
for bank in TimGM6mb.sf2 Studio.zovsf Broken.sf2; do
  [[ " $stored " == *" $bank "* ]] || fail "$bank is not in the stored rack: $stored"
done
