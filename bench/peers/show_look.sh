# The stage around the singer. The festival effects over a full-HD frame with three ornamented windows and 90
# sparkles, and the LED sign at 220 points with 60 Thai characters, each beside the same frame without them;
# the lights' frame of 32 fixtures under Rainbow and the packets of 144 frames; the five applause clips at
# 48 kHz; installing a theme with an 8 MiB picture, beside `base64 -d` of the picture's text.
"$bin/zov_bench" skin-fx >fx.json
bound "skin-fx: the effects over a frame" "$(figure fx_extra_ms <fx.json)" 1 ms
bound "skin-fx: the LED sign over a frame" "$(figure sign_extra_ms <fx.json)" 0.3 ms
"$bin/zov_bench" lights 32 >lights.json
bound "lights: a frame of 32 fixtures" "$(figure frame_median_ms <lights.json)" 0.02 ms
bound "lights: packets in 144 frames" "$(figure packets_in_144_frames <lights.json)" 30 packets
"$bin/zov_bench" crowd >crowd.json
bound "crowd: the five clips" "$(figure five_clips_s <crowd.json)" 0.5 s
python3 -c "
import base64, json, os
picture = b'\x89PNG' + os.urandom(8 * 1024 * 1024 - 4)
json.dump({'zovtheme': 1, 'name': 'Bench', 'base': '#102030', 'text': '#ffffff', 'accent': '#ff8800',
           'background': base64.b64encode(picture).decode()}, open('bench.zovtheme', 'w'))"
"$bin/zov_bench" theme bench.zovtheme >theme.json
bound "theme: install against base64 -d" "$(figure install_to_base64_d <theme.json)" 3 times
