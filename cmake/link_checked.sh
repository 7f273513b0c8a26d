#!/bin/sh
# Runs one link, the rest of its command line, and then reads the program that it wrote. mold (1.10) may begin the
# part that is made read-only after relocation at a thread-local block that lies on a page no segment maps: such a
# program cannot start ("cannot apply additional memory protection after relocation"). The link fails then, and
# says why, in place of a program that fails wherever it is started.
program='' previous=''
for word in "$@"; do
  [ "$previous" != -o ] || program=$word
  previous=$word
done
"$@" || exit $?
[ -n "$program" ] && [ -f "$program" ] || exit 0

# Each segment's address and size in memory, as "address:size".
segments=$(readelf -lW "$program" 2>/dev/null | while read -r type _ address _ _ size _; do
  case $type in LOAD | GNU_RELRO) echo "$type $address:$size" ;; esac
done)
relro=$(echo "$segments" | sed -n 's/^GNU_RELRO //p')
[ -n "$relro" ] || exit 0
page=$((${relro%:*} & ~4095))
end=$(((${relro%:*} + ${relro#*:}) & ~4095))
loads=$(echo "$segments" | sed -n 's/^LOAD //p')
while [ $page -lt $end ]; do
  mapped=no
  for load in $loads; do
    if [ $((${load%:*} & ~4095)) -le $page ] && [ $page -lt $((${load%:*} + ${load#*:})) ]; then
      mapped=yes
      break
    fi
  done
  if [ $mapped = no ]; then
    printf '%s: the part made read-only after relocation takes in page 0x%x, which no segment maps, so the '\
'program cannot start: the linker put a thread-local block there (align it as the others are)\n' "$program" $page >&2
    rm -f "$program"
    exit 1
  fi
  page=$((page + 4096))
done
