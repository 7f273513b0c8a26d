# Our SHA-256 of a 256 MiB file against the system's sha256sum, and that both give the same digest.
head -c 268435456 /dev/urandom >big.bin
ours=$(cpu_seconds "$bin/zov_bench" sha256 big.bin)
peer=$(cpu_seconds sha256sum big.bin)
ratio "sha256: processor time, 256 MiB" "$ours" "$peer" 1.0
"$bin/zov_bench" sha256 big.bin >digest.json
same=0
[ "$(figure sha256 <digest.json)" = "$(sha256sum big.bin | cut -d' ' -f1)" ] || same=1
bound "sha256: digests unlike sha256sum's" "$same" 0 faults
