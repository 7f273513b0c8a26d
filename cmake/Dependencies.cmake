# Every third-party library as a target dep::<name>, and the folders of the packaged data.
find_package(Threads REQUIRED)

set(ZOV_FONT_DIR "$ENV{HOME}/.cache/zovelta-karaoke/fonts" CACHE PATH "Where scripts/setup unpacks the fonts")
set(ZOV_DEJAVU_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of the DejaVu fonts")
set(ZOV_DEFAULT_BANK /usr/share/sounds/sf3/MuseScore_General_Lite.sf3 CACHE FILEPATH "The default sound bank")

add_library(dep::vocabulary INTERFACE IMPORTED)  # fmt and tl::expected
if(ZOV_PORTABLE_ONLY)
  # Both work as plain headers, so the host's copies serve a cross build too.
  file(COPY /usr/include/fmt /usr/include/tl DESTINATION ${PROJECT_BINARY_DIR}/host_headers)
  target_include_directories(dep::vocabulary INTERFACE ${PROJECT_BINARY_DIR}/host_headers)
  target_compile_definitions(dep::vocabulary INTERFACE FMT_HEADER_ONLY)
  if(ZOV_TESTS)
    set(INSTALL_GTEST OFF)
    add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)
  endif()
  return()
endif()

find_package(fmt REQUIRED)
find_package(tl-expected REQUIRED)
target_link_libraries(dep::vocabulary INTERFACE fmt::fmt tl::expected)
if(ZOV_TESTS)
  find_package(GTest REQUIRED)
endif()

find_package(PkgConfig REQUIRED)
function(zov_dependency name)
  pkg_check_modules(dep_${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  add_library(dep::${name} ALIAS PkgConfig::dep_${name})
endfunction()

zov_dependency(ffmpeg libavformat libavcodec libavutil)
zov_dependency(freetype freetype2)
zov_dependency(harfbuzz harfbuzz)
zov_dependency(icu icu-uc)
zov_dependency(rtaudio rtaudio)
zov_dependency(rtmidi rtmidi)
zov_dependency(sdl2 sdl2)
zov_dependency(qrcodegen qrcodegencpp)
zov_dependency(sdl2_image SDL2_image)
zov_dependency(sodium libsodium)
zov_dependency(sqlite sqlite3)
zov_dependency(turbojpeg libturbojpeg)
zov_dependency(vorbis vorbisfile)
zov_dependency(zlib zlib)
zov_dependency(vorbis_encoder vorbisenc vorbis ogg)  # for test files only
if(NOT WIN32)
  zov_dependency(alsa alsa)  # only to keep it from printing
  target_link_libraries(PkgConfig::dep_rtaudio INTERFACE dep::alsa)
  zov_dependency(jack jack)
  zov_dependency(x11 x11)  # the windows' UTF-8 titles
  zov_dependency(xcb xcb)  # to keep the file dialogs in front of their window
endif()
