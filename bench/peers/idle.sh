# The player's window left alone after it has started, in an X screen of its own with a sound server. Its UI
# thread is held to 1 % of a core and its frames to none; the whole process, with the audio callback that
# keeps the output fed and, here, the software renderer of Xvfb, is shown beside them without a limit.
"$root/scripts/headless" "$bin/zov_bench" idle data 20 >idle.json
bound "idle: the UI thread's share of a core" "$(figure ui_thread_core_percent <idle.json)" 1 %
bound "idle: frames drawn in 20 s" "$(figure frames <idle.json)" 0 frames
printf '%-44s %8.3f %% (no limit)\n' "idle: the whole process's share of a core" "$(figure process_core_percent <idle.json)"
# The same with a phone polling the remote's state every 800 ms, for which the UI thread rebuilds it ten
# times a second and draws a frame each time: held to 3 % of a core.
"$root/scripts/headless" "$bin/zov_bench" idle phone 20 --phone >phone.json
bound "idle --phone: the UI thread's share of a core" "$(figure ui_thread_core_percent <phone.json)" 3 %
printf '%-44s %8.3f %% (no limit)\n' "idle --phone: the whole process's share" "$(figure process_core_percent <phone.json)"
# The LED sign scrolling across the stage asks for a frame every 33 ms: at most 31 a second.
"$root/scripts/headless" "$bin/zov_bench" idle led 10 led >led.json
awk -v n="$(figure frames <led.json)" -v s="$(figure seconds <led.json)" 'BEGIN {
  printf "%-44s %8.1f a second (at most 31) %s\n", "idle led: frames of the scrolling sign", n / s, (n / s <= 31 ? "kept" : "MISSED") }'
# The settings page left open on its general section: no more than the window alone.
"$root/scripts/headless" "$bin/zov_bench" idle idle-settings 20 settings >settings.json
bound "idle settings: the UI thread's share of a core" "$(figure ui_thread_core_percent <settings.json)" 1 %
bound "idle settings: frames the page adds to the window's" \
  "$(($(figure frames <settings.json) - $(figure frames <idle.json)))" 0 frames
# The lite player left alone on a data folder of its own, beside the full player drawing as lite always does,
# through OpenGL: its UI thread held to 1 % of a core, no more frames than the full player drew, and no more memory
# in RAM once settled.
mkdir -p full-opengl && printf 2 >full-opengl/gpu_mode.txt
"$root/scripts/headless" "$bin/zov_bench" idle full-opengl 20 >full-opengl.json
"$root/scripts/headless" "$bin/zov_bench" idle lite 20 --lite >lite.json
bound "idle --lite: the UI thread's share of a core" "$(figure ui_thread_core_percent <lite.json)" 1 %
bound "idle --lite: frames beyond the full player's" \
  "$(($(figure frames <lite.json) - $(figure frames <full-opengl.json)))" 0 frames
ratio "idle --lite: resident memory, to the full's" "$(figure resident_mb <lite.json)" \
  "$(figure resident_mb <full-opengl.json)" 1 MB
