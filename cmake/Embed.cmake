# zov_embed(<target> HEADER <file.h> NAMESPACE <namespace> FILES <name> <path> [<name> <path>]...)
#
# Builds files into a target with the assembler's .incbin. The target's sources include the header,
# which declares `ByteSpan <name>()` for each file.
function(zov_embed target)
  cmake_parse_arguments(arg "" "HEADER;NAMESPACE" FILES ${ARGN})
  set(section ".section .rodata")
  if(WIN32)
    set(section ".section .rdata")
  endif()
  string(MAKE_C_IDENTIFIER ${arg_NAMESPACE} prefix)
  while(arg_FILES)
    list(POP_FRONT arg_FILES name path)
    cmake_path(ABSOLUTE_PATH path)
    list(APPEND paths ${path})
    set(symbol ${prefix}_${name})
    string(APPEND declarations "ByteSpan ${name}();\n")
    string(APPEND definitions
           "asm(R\"(${section}\n.balign 16\n${symbol}:\n.incbin \"${path}\"\n${symbol}_end:\n.text)\");\n"
           "extern \"C\" const std::uint8_t ${symbol}[], ${symbol}_end[];\n"
           "ByteSpan ${name}() { return {${symbol}, ${symbol}_end}; }\n")
  endwhile()

  set(folder ${CMAKE_CURRENT_BINARY_DIR}/embedded)
  file(CONFIGURE OUTPUT ${folder}/${arg_HEADER} @ONLY CONTENT
       "#pragma once\n#include \"zov_base/bytes.h\"\nnamespace ${arg_NAMESPACE} {\n${declarations}}\n")
  file(CONFIGURE OUTPUT ${folder}/${arg_HEADER}.cpp @ONLY CONTENT
       "#include \"${arg_HEADER}\"\nnamespace ${arg_NAMESPACE} {\n${definitions}}\n")
  set_source_files_properties(${folder}/${arg_HEADER}.cpp PROPERTIES OBJECT_DEPENDS "${paths}")
  target_sources(${target} PRIVATE ${folder}/${arg_HEADER}.cpp)
  target_include_directories(${target} PRIVATE ${folder})
endfunction()

# zov_rasterise(<drawing.svg> <picture.png> <width>): renders a drawing at build time.
function(zov_rasterise drawing picture width)
  find_program(ZOV_RSVG rsvg-convert REQUIRED)
  cmake_path(ABSOLUTE_PATH drawing)
  add_custom_command(OUTPUT ${picture} DEPENDS ${drawing}
                     COMMAND ${ZOV_RSVG} --width ${width} --output ${picture} ${drawing} VERBATIM)
endfunction()
