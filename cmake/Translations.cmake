# zov_translations(<name> TABLES <folder> SOURCES <folder>... [REASONS])
#
# A library of the translations in <folder>/*.tsv, whose "texts.h" declares `i18n::program_texts()`, and the
# test <name>_check, which fails when a text in the sources has no row or a row is faulty; with REASONS, also
# when a reason given to `fail` or a text given to a toast is in English, for a program that tells its host
# every reason in a toast.
# A row is Thai, English and Lao between tabs, and for a text's second meaning the name of that meaning;
# "\n" is a line break, and "# " opens a comment line.

if(CMAKE_SCRIPT_MODE_FILE)
  file(GLOB tables ${TABLES}/*.tsv)
  foreach(table IN LISTS tables)
    file(READ ${table} text)
    string(APPEND rows "\n${text}")
  endforeach()
  string(REGEX REPLACE "\n# [^\n]*" "" rows "${rows}")
  string(REPLACE "\"" "\\\"" rows "${rows}")
  string(REPLACE "\t" "\"sv, \"" rows "${rows}")
  string(REGEX REPLACE "([^\r\n]+)" "{\"\\1\"sv}," rows "${rows}")
  file(WRITE ${OUTPUT} "#include \"texts.h\"\nconst zov::i18n::Table& zov::i18n::program_texts() {\n"
                       "using namespace std::string_view_literals;\nstatic constexpr Row rows[] = {${rows}};\nstatic const Table table(rows);\nreturn table;\n}\n")
  return()
endif()

function(zov_translations name)
  cmake_parse_arguments(arg "REASONS" TABLES SOURCES ${ARGN})
  cmake_path(ABSOLUTE_PATH arg_TABLES)
  file(GLOB tables CONFIGURE_DEPENDS ${arg_TABLES}/*.tsv)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${name})
  file(CONFIGURE OUTPUT ${folder}/texts.h CONTENT
       "#pragma once\n#include \"zov_i18n/table.h\"\nnamespace zov::i18n {\nconst Table& program_texts();\n}\n")
  add_custom_command(OUTPUT ${folder}/texts.cpp DEPENDS ${tables} ${CMAKE_CURRENT_FUNCTION_LIST_FILE} VERBATIM
                     COMMAND ${CMAKE_COMMAND} -DTABLES=${arg_TABLES} -DOUTPUT=${folder}/texts.cpp
                             -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
  add_library(${name} STATIC ${folder}/texts.cpp)
  target_include_directories(${name} PUBLIC ${folder})
  target_link_libraries(${name} PUBLIC zov_i18n)

  if(ZOV_TESTS)
    add_executable(${name}_check ${PROJECT_SOURCE_DIR}/libs/zov_i18n/tool/check_texts.cpp)
    target_link_libraries(${name}_check PRIVATE ${name})
    zov_test_program(${name}_check)
    set(reasons)
    if(arg_REASONS)
      set(reasons --reasons)
    endif()
    add_test(NAME ${name}_check COMMAND ${name}_check ${reasons} ${arg_SOURCES} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set_tests_properties(${name}_check PROPERTIES LABELS app/${name})
  endif()
endfunction()
