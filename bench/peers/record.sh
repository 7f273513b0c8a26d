# The show recorder through an hour of music in each format, fed as fast as it records. Its memory after the
# first minute and at the end: a recording keeps no index of its own, so it should not grow at all. The
# bound leaves room for the recorder's buffers; a leak of one of its 20 ms takes would pass it in a minute.
mkdir -p recordings
"$bin/zov_bench" record recordings 60 >record.json
for format in mp3 flac wav; do
  bound "record: $format, resident growth over an hour" "$(figure ${format}_resident_growth_mb <record.json)" 2 MB
done
