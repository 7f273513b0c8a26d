# The few shapes a target takes here. Sources are found by folder, so adding a file edits no list.

# Adds each folder that matches a pattern and has a CMakeLists.txt.
function(zov_add_folders)
  foreach(pattern IN LISTS ARGN)
    file(GLOB lists CONFIGURE_DEPENDS ${pattern}/CMakeLists.txt)
    foreach(list IN LISTS lists)
      cmake_path(GET list PARENT_PATH folder)
      add_subdirectory(${folder})
    endforeach()
  endforeach()
endfunction()

# zov_sources(<variable> <folder>...): the sources below the folders, less the other system's.
function(zov_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "(^|/)linux/")
  else()
    list(FILTER sources EXCLUDE REGEX "(^|/)windows/")
  endif()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# zov_library(<name> [PUBLIC <lib>...] [PRIVATE <lib>...] [TEST_LIBS <lib>...] [EXCLUDE <regex>]
#             [FOLDER <subfolder>])
# A static library from src/ with its headers in include/ (or, for a program's own library, in src/),
# and <name>_tests from tests/. FOLDER takes only that subfolder of src/ and of tests/.
function(zov_library name)
  cmake_parse_arguments(arg "" "EXCLUDE;FOLDER" "PUBLIC;PRIVATE;TEST_LIBS" ${ARGN})
  list(TRANSFORM arg_FOLDER PREPEND /)
  zov_sources(sources src${arg_FOLDER})
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  add_library(${name} STATIC ${sources})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_include_directories(${name} PUBLIC include PRIVATE src)
  else()
    target_include_directories(${name} PUBLIC src)
  endif()
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  set_property(GLOBAL APPEND PROPERTY ZOV_LIBRARIES ${name})
  zov_tests(${name}_tests FOLDER tests${arg_FOLDER} LIBS ${name} ${arg_PRIVATE} ${arg_TEST_LIBS}
            EXCLUDE ${arg_EXCLUDE})
endfunction()

# zov_tests(<name> FOLDER <folder> LIBS <lib>... [EXCLUDE <regex>])
# One test program. Its tests carry the top folder (libs, app, tests) and <name> as labels.
function(zov_tests name)
  cmake_parse_arguments(arg "" "FOLDER;EXCLUDE" LIBS ${ARGN})
  zov_sources(sources ${arg_FOLDER})
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  if(NOT ZOV_TESTS OR NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE src ${arg_FOLDER})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} zov_test_support GTest::gmock_main)
  zov_test_program(${name})
  if(NOT top STREQUAL "libs")
    target_compile_options(${name} PRIVATE -O0)  # they crunch no numbers, and build twice as fast
  endif()
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND ${name})  # starting Wine once per test would take minutes
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${top}/${name} TIMEOUT 300)
  endif()
endfunction()

# zov_test_program(<target>): files a test program under its top folder, whose name is left in `top`.
macro(zov_test_program name)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test_bin)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" top ${folder})
  if(NOT TARGET ${top}_test_programs)
    add_custom_target(${top}_test_programs)
  endif()
  add_dependencies(${top}_test_programs ${name})
endmacro()

# zov_program(<name> DESCRIPTION <text> SOURCES <file>... LIBS <lib>...): a shipped program with a window.
# On Windows it carries its icon (assets/icon.svg), a manifest and version information, with the text.
function(zov_program name)
  cmake_parse_arguments(arg "" "DESCRIPTION;VERSION" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} WIN32 ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS})
  if(WIN32)
    zov_windows_resources(${name} "${arg_DESCRIPTION}" "${arg_VERSION}")
  endif()
endfunction()

if(WIN32)
  enable_language(RC)
endif()

# zov_windows_resources(<target> <description> [<version>]): the icon, manifest and version information of a
# program. The file's version is the program's own where it has one, and the product's is the suite's.
function(zov_windows_resources target description)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/windows)
  set(name ${target})
  set(version ${PROJECT_VERSION})
  if(ARGV2)
    set(version ${ARGV2})
  endif()
  set(product_version ${PROJECT_VERSION})
  string(REPLACE "." "," version_commas "${version}.0")
  string(REPLACE "." "," product_version_commas "${PROJECT_VERSION}.0")
  set(icon ${folder}/${target}.ico)
  set(manifest ${folder}/${target}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.manifest.in ${manifest} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.rc.in ${folder}/${target}.rc @ONLY)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(pictures)
  foreach(side 16 24 32 48 64 256)
    zov_rasterise(assets/icon.svg ${folder}/${target}_icon_${side}.png ${side})
    list(APPEND pictures ${folder}/${target}_icon_${side}.png)
  endforeach()
  add_custom_command(OUTPUT ${icon} DEPENDS ${pictures} VERBATIM
                     COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/windows/make_icon.py ${icon} ${pictures})
  set_source_files_properties(${folder}/${target}.rc PROPERTIES OBJECT_DEPENDS "${icon};${manifest}")
  target_sources(${target} PRIVATE ${folder}/${target}.rc)
endfunction()
