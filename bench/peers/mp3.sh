# Our MP3 encoder against LAME at 192 kbit/s, on a rendered song.
"$bin/zov_bench" render /usr/share/sounds/sf2/TimGM6mb.sf2 \
  /usr/share/games/openttd/baseset/openmsx/boogi_marabi_redfarn.mid song.wav >/dev/null
ours=$(cpu_seconds "$bin/zov_bench" mp3 song.wav ours.mp3 192)
peer=$(cpu_seconds lame --quiet -b 192 song.wav peer.mp3)
ratio "mp3: processor time at 192 kbit/s" "$ours" "$peer" 1.0
