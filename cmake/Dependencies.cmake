# Every third-party library as a target dep::<name>, and the folders of the packaged data.
find_package(Threads REQUIRED)

set(ZOV_FONT_DIR "$ENV{HOME}/.cache/zovelta-karaoke/fonts" CACHE PATH "Where scripts/setup unpacks the fonts")
set(ZOV_DEJAVU_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of the DejaVu fonts")
set(ZOV_DEFAULT_BANK /usr/share/sounds/sf3/MuseScore_General_Lite.sf3 CACHE FILEPATH "The default sound bank")

add_library(dep::vocabulary INTERFACE IMPORTED)  # fmt and tl::expected
if(CMAKE_CROSSCOMPILING)
  # tl::expected (and, in the portable build, fmt) work as plain headers, so the host's copies serve a
  # cross build too; so does googletest's source.
  set(host_headers /usr/include/tl)
  if(ZOV_PORTABLE_ONLY)
    list(APPEND host_headers /usr/include/fmt)
    target_compile_definitions(dep::vocabulary INTERFACE FMT_HEADER_ONLY)
  endif()
  file(COPY ${host_headers} DESTINATION ${PROJECT_BINARY_DIR}/host_headers)
  target_include_directories(dep::vocabulary INTERFACE ${PROJECT_BINARY_DIR}/host_headers)
  if(ZOV_TESTS)
    set(INSTALL_GTEST OFF)
    add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)
  endif()
else()
  find_package(tl-expected REQUIRED)
  target_link_libraries(dep::vocabulary INTERFACE tl::expected)
  if(ZOV_TESTS)
    find_package(GTest REQUIRED)
  endif()
endif()
if(ZOV_PORTABLE_ONLY)
  return()
endif()

find_package(fmt REQUIRED)
target_link_libraries(dep::vocabulary INTERFACE fmt::fmt)

find_package(PkgConfig REQUIRED)
if(WIN32)
  set(PKG_CONFIG_ARGN --static)  # the Windows build links every library but FFmpeg into the program
endif()
function(zov_dependency name)
  pkg_check_modules(dep_${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  add_library(dep::${name} ALIAS PkgConfig::dep_${name})
endfunction()

zov_dependency(ffmpeg libavformat libavcodec libavutil)
zov_dependency(freetype freetype2)
zov_dependency(gif libgif)
zov_dependency(harfbuzz harfbuzz)
zov_dependency(icu icu-uc)
zov_dependency(rtaudio rtaudio)
zov_dependency(rtmidi rtmidi)
zov_dependency(sdl2 sdl2)
zov_dependency(qrcodegen qrcodegencpp)
zov_dependency(jpeg libjpeg)  # decoding; turbojpeg below encodes
zov_dependency(sodium libsodium)
zov_dependency(spng spng)
zov_dependency(sqlite sqlite3)
zov_dependency(turbojpeg libturbojpeg)
zov_dependency(webp libwebp)
zov_dependency(vorbis vorbisfile)  # for tests only: what the sound banks are decoded against
zov_dependency(zlib zlib)
zov_dependency(vorbis_encoder vorbisenc vorbis ogg)  # for test files only
if(NOT WIN32)
  zov_dependency(alsa alsa)  # only to keep it from printing
  target_link_libraries(PkgConfig::dep_rtaudio INTERFACE dep::alsa)
  zov_dependency(jack jack)
  zov_dependency(x11 x11)  # the windows' UTF-8 titles
  zov_dependency(xcb xcb)  # to keep the file dialogs in front of their window
endif()
if(WIN32)
  # ICU is linked in whole. SDL's entry point, subsystem and renaming of `main` are not wanted: each
  # program has its own `main`, and only the shipped ones are windowed.
  target_compile_definitions(PkgConfig::dep_icu INTERFACE U_STATIC_IMPLEMENTATION)
  foreach(property INTERFACE_LINK_LIBRARIES INTERFACE_LINK_OPTIONS INTERFACE_COMPILE_OPTIONS)
    get_target_property(values PkgConfig::dep_sdl2 ${property})
    if(values)
      list(FILTER values EXCLUDE REGEX "SDL2main|-mwindows|-Dmain=SDL_main")
      set_target_properties(PkgConfig::dep_sdl2 PROPERTIES ${property} "${values}")
    endif()
  endforeach()
  # libsodium as a static library, and the system's random numbers that it draws on.
  target_compile_definitions(PkgConfig::dep_sodium INTERFACE SODIUM_STATIC)
  target_link_libraries(PkgConfig::dep_sodium INTERFACE advapi32)
  # The system's libraries that WASAPI and WinMM need, which the two static libraries do not name. Media
  # Foundation is not among them: the player loads it when it is there (zov_synth's media_foundation.cpp).
  target_link_libraries(PkgConfig::dep_rtaudio INTERFACE ole32 winmm ksuser mfuuid wmcodecdspuuid)
  target_link_libraries(PkgConfig::dep_rtmidi INTERFACE winmm)
  # Vulkan's C headers serve a cross build as they are, so the host's are taken: the programs link no Vulkan
  # library, since SDL loads the system's loader when a window is made for Vulkan.
  file(COPY /usr/include/vulkan /usr/include/vk_video DESTINATION ${PROJECT_BINARY_DIR}/host_headers
       FILES_MATCHING PATTERN "*.h")
  # FFmpeg ships as DLLs beside the programs, and so does its program that decodes the video backgrounds.
  file(GLOB libraries ${ZOV_WINDOWS_PREFIX}/bin/*.dll)
  file(COPY ${libraries} ${ZOV_WINDOWS_PREFIX}/tools/ffmpeg.exe DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endif()
