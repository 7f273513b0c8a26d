# One test program for each folder: tests/flow is player_flow_tests, tests/full/bar is player_full_bar_tests.
add_library(player_test_app STATIC tests/support/test_app.cpp tests/support/local_site.cpp tests/support/local_service.cpp
  tests/support/release_signer.cpp tests/support/patch_writer.cpp)
target_include_directories(player_test_app PUBLIC tests)
target_compile_definitions(player_test_app PRIVATE ZOV_SITE_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/tests/support/site.py")
target_link_libraries(player_test_app PUBLIC player_roles zov_fixtures zov_test_support dep::sqlite dep::zlib)

# The main window over either edition; each edition's tests link that edition alone.
add_library(player_test_window STATIC tests/support/test_screen.cpp tests/support/text_overlaps.cpp)
target_link_libraries(player_test_window PUBLIC player_test_app player_core)
add_library(player_test_screen STATIC tests/support/full_screen.cpp)
target_link_libraries(player_test_screen PUBLIC player_test_window player_full)
add_library(player_test_lite_screen STATIC tests/support/lite_screen.cpp)
target_link_libraries(player_test_lite_screen PUBLIC player_test_window player_lite)

file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/tests tests/* tests/ui/* tests/full/*)
list(FILTER folders EXCLUDE REGEX "^(config|support)$|\\.")
foreach(folder IN LISTS folders)
  set(fixture player_test_app)
  if(folder MATCHES "^(ui|full)")
    set(fixture player_test_screen)
  elseif(folder STREQUAL "lite")
    set(fixture player_test_lite_screen)
  endif()
  string(REPLACE / _ name ${folder})
  zov_tests(player_${name}_tests FOLDER tests/${folder} EXCLUDE "^tests/${folder}/.*/" LIBS ${fixture})
endforeach()

# The mixer and the settings page open on each settings file that the settings fuzz target starts from.
if(TARGET player_full_mixer_tests)
  target_compile_definitions(player_full_mixer_tests PRIVATE ZOV_SETTINGS_SEEDS="${CMAKE_SOURCE_DIR}/fuzz/seeds/settings")
endif()
if(TARGET player_full_settings_tests)
  target_compile_definitions(player_full_settings_tests PRIVATE ZOV_SETTINGS_SEEDS="${CMAKE_SOURCE_DIR}/fuzz/seeds/settings")
endif()

if(TARGET player_linux_tests)
  target_link_libraries(player_linux_tests PRIVATE dep::rtmidi)  # it stands in for a sound module
  target_link_libraries(player_linux_tests PRIVATE player_core)  # for the stage's background
endif()

# The lite player is built without the full edition's code, which its symbols show.
if(NOT CMAKE_CROSSCOMPILING)
  add_test(NAME lite_holds_nothing_of_the_full_edition
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/lite_symbols.sh $<TARGET_FILE:zov_karaoke_lite>
                   $<TARGET_FILE:player_full>)
  set_tests_properties(lite_holds_nothing_of_the_full_edition PROPERTIES LABELS app/lite_symbols)
endif()
