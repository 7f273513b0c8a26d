#!/usr/bin/env bash
# A check run (CI set) and a developer's build share one tree: after either, the other compiles nothing that
# already built clean, and a check run still fails on every warning, also one that a developer's build let through
# and left in the tree. scripts/build and the compiler's settings are the project's own, over a small project of two
# files, one clean and one that warns when asked to, with a cache of the compiler's own.
#   build_warnings.sh SOURCE_FOLDER
set -euo pipefail
root=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/cmake"
cp "$root/scripts/build" "$tree/scripts/"
cp "$root/CMakePresets.json" "$tree/"
cp "$root"/cmake/{Compiler.cmake,compile_warnings.sh} "$tree/cmake/"
printf '#!/bin/sh\n' >"$tree/scripts/setup" && chmod +x "$tree/scripts/setup"
cat >"$tree/CMakeLists.txt" <<'TEXT'
cmake_minimum_required(VERSION 3.25)
project(probe LANGUAGES CXX)
option(ZOV_TESTS "" ON)
include(cmake/Compiler.cmake)
add_library(probe STATIC clean.cpp warns.cpp)
TEXT
echo 'int clean(int a) { return a + 1; }' >"$tree/clean.cpp"
quiet() { echo 'int warns(int a) { return a * 2; }' >"$tree/warns.cpp"; }
noisy() { echo 'int warns(int a) { int unused = a; return a * 2; }' >"$tree/warns.cpp"; }
export CCACHE_DIR=$tree/ccache
unset CI ZOV_WERROR

fail() { echo "FAILED: $*" >&2 && exit 1; }
# build WHO: a developer's build (developer) or a check run's (check); its output in $said, its code in $code.
build() {
  code=0
  said=$(if [ "$1" = check ]; then export CI=true; fi && "$tree/scripts/build" 2>&1) || code=$?
}
compiled() { grep -c 'Building CXX object' <<<"$said" || true; }

quiet
build check
((code == 0)) || fail "the first check run failed: $said"
build developer
((code == 0)) && [ "$(compiled)" = 0 ] || fail "a developer's build after a check run compiled again: $said"
touch "$tree/clean.cpp"
build check
((code == 0)) && [ "$(compiled)" = 1 ] || fail "a check run after a developer's build compiled more than what changed: $said"

noisy
build developer
((code == 0)) || fail "a developer's build failed on a warning: $said"
grep -q "unused variable" <<<"$said" || fail "a developer's build kept the warning to itself: $said"
build check
((code != 0)) || fail "a check run passed over the warning that a developer's build left: $said"
grep -q "unused variable" <<<"$said" || fail "the check run did not name the warning: $said"
build check
((code != 0)) || fail "a second check run passed over the warning: $said"
build developer
((code == 0)) || fail "a developer's build after a failed check run failed: $said"

quiet
build check
((code == 0)) || fail "a check run failed once the warning was mended: $said"
build developer
((code == 0)) && [ "$(compiled)" = 0 ] || fail "a developer's build compiled again what the check run built: $said"
echo "A check run and a developer's build shared their objects, and the check run failed on each warning"
