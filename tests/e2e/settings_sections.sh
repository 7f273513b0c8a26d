#!/usr/bin/env bash
# The settings window reached as a host reaches it without the keyboard: the screen's menu, opened with the
# secondary button, has its entry, and a click on it opens the window on the general section. Each of the nine
# sections, clicked in the list at the left, shows all of its cards, read off the screen while the section is
# scrolled from its top to its end. Pictures are left in $ZOV_SHOTS.
#   settings_sections.sh PLAYER BENCH
set -euo pipefail
player=$1 bench=$2
shots=${ZOV_SHOTS:-$HOME}
source "$(dirname "$0")/show_tools.sh"
cd "$HOME"

# The texts of TEXTS... that no line of the file READ holds, one a line, as the screen reader takes a line to
# hold a text: four fifths of it alike. Nothing when all are there: `missing READ TEXTS...`
missing() {
  python3 - "$@" <<'PY'
import difflib, sys
lines = [line.replace(" ", "") for line in open(sys.argv[1], encoding="utf-8").read().splitlines()]
def held(text, line):
    size = len(text)
    return max((difflib.SequenceMatcher(None, text, line[at:at + size]).ratio()
                for at in range(max(1, len(line) - size + 1))), default=0) >= 0.8
for text in sys.argv[2:]:
    if not any(held(text.replace(" ", ""), line) for line in lines):
        print(text)
PY
}

# Opens a section by a click on its name in the list, then reads its page from the top down, a screenful at a
# time, until every one of TEXTS has shown; fails with what was never seen and what was read when the end of the
# page comes first: `section_shows NAME SHOT TEXTS...`
section_shows() {
  local name=$1 picture=$2 seen=$HOME/seen.txt step left previous=
  find_text "$window" "$name" "${nav[@]}"
  click_at $text_at
  # The wheel turns over the page's margin, where no hover text covers a card.
  xdotool mousemove $((page_x + 2)) $((page_y + 200))
  sleep 1
  shot "$picture"
  : >"$seen"
  for step in $(seq 20); do
    lines_in "$window" "${page[@]}" >"$HOME/screenful.txt"
    cat "$HOME/screenful.txt" >>"$seen"
    left=$(missing "$seen" "${@:3}")
    [ -n "$left" ] || return 0
    # A screenful read twice over is the end of the page.
    if cmp -s "$HOME/screenful.txt" "$HOME/previous.txt"; then break; fi
    cp "$HOME/screenful.txt" "$HOME/previous.txt"
    for _ in 1 2 3 4 5 6 7 8; do xdotool click 5; done
    sleep 0.8
  done
  fail "the $name section never showed: $(tr '\n' '|' <<<"$left") in $step screenfuls; it read: $(tr '\n' '|' <"$seen")"
}

ncn_songs_titled "Morning Rain" "River Lights"
start_player '{"tour_done": true, "language": "English", "test_songs_added": true}' -L "$HOME/NCN"
read -ra geometry <<<"$(geometry_of "$window")"

# The screen's menu, from the middle of the stage. The bar below has a "Settings" caption of its own, which a
# menu not yet drawn would leave as the only one: the entry is looked for above the bar.
menu_x=$((geometry[2] / 3)) menu_y=$((geometry[3] / 3))
on_window "$window" mousemove --sync $((geometry[0] + menu_x)) $((geometry[1] + menu_y)) click 3
find_text "$window" "Settings" $((menu_x - 40)) 0 900 $((geometry[3] - 90))
xdotool mousemove --sync $text_at click 1
find_text "$window" "What you use most when singing"
shot settings_from_menu.png
# The section list lies below the search field, the page to the right of both.
find_text "$window" "Search settings"
read -r search_x search_y <<<"$text_at"
nav=($((search_x - geometry[0] - 110)) $((search_y - geometry[1] + 20)) 230 440)
page_x=$((search_x + 110)) page_y=$((search_y - 20))
page=($((page_x - geometry[0])) $((page_y - geometry[1])) 760 $((geometry[3] - (page_y - geometry[1]) - 150)))

section_shows "General settings" settings_general.png "Menu text size" "Look of the program" \
  "Sound and SoundFont" "Music volume" "Language" "Medley mode" "CPU use" "Sound stability" \
  "Low-spec computer mode" "Make songs equally loud" "Score after the song" "Flow from one song to the next" \
  "The program's own sound" "Song search"
section_shows "Song library" settings_library.png "All songs" "NCN" "Add and scan songs"
section_shows "Audio output" settings_audio.png "Audio device" "Digital mixer (USB)" "Keep muted in every song" \
  "Record audio" "MIDI Output" "MIDI Input" "Control the program with MIDI" "SoundFont and instrument sounds"
section_shows "Lyrics" settings_lyrics.png "Layout (press Ctrl L)" "Size and outline" "Text size" \
  "Lyrics not yet sung" "Pick a ready-made colour set" "Lyric timing offset" "Lyric font"
section_shows "Background" settings_background.png "Plain colour" "Pictures that come with the program" \
  "Themes drawn by the program" "Picture darkness"
section_shows "Display" settings_display.png "Program skin" "General skins" "Festival skins" \
  "Second screen (Dual Display)"
section_shows "Shortcuts" settings_shortcuts.png "While singing (most used)" "Search songs" \
  "Moving through the song" "Sound and mixer" "Lyrics and score" "Drums and rhythm" "Windows and program"
section_shows "Data files" settings_data_files.png "Settings (config.json)" "Song database (songs.dat)"
section_shows "Reset the program" settings_reset.png "Restore defaults"
