# The settings page at 1920 x 1080 over a catalogue of 100,000 songs in 50 folders: each section's frame, the
# background with its gallery of 60 pictures unfolded, and what a search for "sound" finds, within 2 ms; the
# background section with its moving themes within 5 ms.
"$bin/zov_bench" library library >/dev/null
"$bin/zov_bench" scan library songs.dat >/dev/null
"$bin/zov_bench" settings songs.dat >settings.json
for section in general library audio lyrics display shortcuts data_files reset search_sound background_gallery; do
  bound "settings: the $section frame, 100,000 songs" "$(figure "${section}_frame_ms" <settings.json)" 2 ms
done
bound "settings: the background frame, 100,000 songs" "$(figure background_frame_ms <settings.json)" 5 ms
