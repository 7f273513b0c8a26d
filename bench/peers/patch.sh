# Unpacking a patch of 1,000 files and 256 MiB against tar unpacking the same files from a .tar.gz, and how
# much memory the unpacking takes on top of what the program held before.
python3 "$root/bench/peers/make_patch.py" files patch_1.zovpatch 1000 268435456
tar -czf files.tar.gz -C files .
mkdir tar_out
peer=$(wall_seconds tar -xzf files.tar.gz -C tar_out)
ours=$(wall_seconds "$bin/zov_bench" patch patch_1.zovpatch stage)
ratio "patch: unpacking 256 MiB in 1,000 files" "$ours" "$peer" 1.2
"$bin/zov_bench" patch patch_1.zovpatch stage >patch.json
bound "patch: memory growth while unpacking" "$(figure resident_growth_mb <patch.json)" 8 MB
