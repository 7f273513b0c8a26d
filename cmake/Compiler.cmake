# Language level, warnings, sanitizers, and the tools that keep the build quick.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wnon-virtual-dtor)
# No fused multiply-add behind our back: the same song renders the same samples on every machine.
add_compile_options(-ffp-contract=off -fno-math-errno)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports these inside the standard library's own string and optional code.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -fvect-cost-model=dynamic)
endif()
if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC spills AVX registers with aligned moves, onto a stack that Windows aligns to only 16 bytes.
  add_compile_options(-Wa,-muse-unaligned-vector-move)
  # GCC trusts the registers that its own copy of an inline function leaves alone, but the linker may keep
  # another unit's copy, which uses them: a caller then reads a register the call overwrote.
  add_compile_options(-fno-ipa-ra)
endif()

if(ZOV_SANITIZE)
  add_compile_options(-O1 -g1 -fno-omit-frame-pointer -fsanitize=${ZOV_SANITIZE} -fno-sanitize-recover=all)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${ZOV_SANITIZE})
endif()

# Warnings as errors are the build's choice, not the command line's: every compile goes through
# compile_warnings.sh, which keeps each object's warnings beside it and fails a compile that warns where ZOV_WERROR=1
# is in the build's environment (scripts/build sets it for a check run). With -Werror on the command line a check
# run and a developer's build would each compile everything again, and miss the compiler's cache, after the other.
# Without it a check run would pass over every warning, so a shell is required.
find_program(ZOV_SH sh REQUIRED)
set(CMAKE_CXX_COMPILER_LAUNCHER ${ZOV_SH} ${CMAKE_CURRENT_LIST_DIR}/compile_warnings.sh)
find_program(ZOV_CCACHE ccache)
if(ZOV_CCACHE)
  # Paths relative to the checkout let every worktree and clone share one cache.
  list(APPEND CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
       CCACHE_NOHASHDIR=1 ${ZOV_CCACHE})
endif()

find_program(ZOV_MOLD mold)
if(ZOV_MOLD AND NOT WIN32)
  add_link_options(-fuse-ld=mold)
  # A link whose program could not start, for where mold put its thread-local block, fails (link_checked.sh).
  set(CMAKE_CXX_LINKER_LAUNCHER ${ZOV_SH} ${CMAKE_CURRENT_LIST_DIR}/link_checked.sh)
endif()
