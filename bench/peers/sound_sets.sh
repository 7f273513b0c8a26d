# The lite player's upkeep of its sound sets, each frame, with 68 files listed: the 60 that its search keeps, the
# rack's bank and those picked. It asks the file system about each of them.
"$bin/zov_bench" sound-sets 68 >sets.json
bound "sound-sets: the lite chooser's step, 68 sets" "$(figure chooser_step_ms <sets.json)" 0.3 ms
