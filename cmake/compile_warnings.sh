#!/bin/sh
# Runs one compile, the rest of its command line, and keeps what it warned of beside the object that it writes, as
# OBJECT.warnings, which goes once the object compiles clean. With ZOV_WERROR=1 in the environment a compile that
# warns fails, as -Werror would make it fail, and its object goes, so that the next build compiles it again.
# The command line is the same either way, so that a check run and a developer's build share their objects and the
# compiler's cache; scripts/build compiles again what warned in a build before, for a check run to see it.
object='' previous=''
for word in "$@"; do
  [ "$previous" != -o ] || object=$word
  previous=$word
done
[ -n "$object" ] || exec "$@"

said=$object.warnings
"$@" 2>"$said.new"
code=$?
cat "$said.new" >&2
if [ $code != 0 ]; then
  rm -f "$said.new"
  exit $code
fi
# A compile that succeeded warned where it printed a diagnostic of that kind (the compiler's cache replays them).
if grep -q 'warning: ' "$said.new"; then
  mv -f "$said.new" "$said"
  if [ "${ZOV_WERROR:-}" = 1 ]; then
    echo "$object: warnings are errors in this build (ZOV_WERROR=1)" >&2
    rm -f "$object"
    exit 1
  fi
else
  rm -f "$said.new" "$said"
fi
