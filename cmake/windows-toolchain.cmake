# Cross-builds the whole suite for 64-bit Windows, over the libraries that scripts/windows-deps built from
# Debian's sources; the programs built here to make the build's own files, and the tests, run under Wine.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)

if(DEFINED ENV{ZOV_WINDOWS_DEPS})
  set(ZOV_WINDOWS_PREFIX $ENV{ZOV_WINDOWS_DEPS}/prefix)
else()
  set(ZOV_WINDOWS_PREFIX $ENV{HOME}/.cache/zovelta-karaoke/windows-deps/prefix)
endif()
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH ${ZOV_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} ${ZOV_WINDOWS_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine)
