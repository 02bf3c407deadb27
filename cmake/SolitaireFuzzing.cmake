# Fuzz harnesses of the parsers of outside data (fuzz/).
#
# solitaire_fuzzer(name SOURCES ... DEPS ... [NEEDS_RESOURCES]) makes, with any
# compiler, "<name>_corpus": the harness driven by every file of
# fuzz/corpus/<name> (the seeds) and fuzz/crashes/<name> (each input that
# ever crashed it), run by ctest as "fuzz_<name>". With Clang and
# SOLITAIRE_FUZZ=ON it also makes "<name>_fuzzer", the libFuzzer binary
# (everything is then built with coverage, ASan and UBSan).
option(SOLITAIRE_FUZZ "Build the libFuzzer harnesses (Clang only)" OFF)
if(SOLITAIRE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SOLITAIRE_FUZZ needs Clang (libFuzzer); configure with CXX=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

function(solitaire_fuzzer name)
  cmake_parse_arguments(ARG "NEEDS_RESOURCES" "" "SOURCES;DEPS" ${ARGN})
  set(targets)
  if(SOLITAIRE_TESTS)
    add_executable(${name}_corpus ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/fuzz/corpus_runner.cpp)
    list(APPEND targets ${name}_corpus)
    add_test(NAME fuzz_${name}
             COMMAND ${name}_corpus ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name} ${CMAKE_SOURCE_DIR}/fuzz/crashes/${name})
  endif()
  if(SOLITAIRE_FUZZ)
    add_executable(${name}_fuzzer ${ARG_SOURCES})
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    list(APPEND targets ${name}_fuzzer)
  endif()
  foreach(target ${targets})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/fuzz)
    target_compile_definitions(${target} PRIVATE SOLITAIRE_RESOURCE_DIR="${SOLITAIRE_RESOURCE_DIR}"
                                                 SOLITAIRE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    solitaire_warnings(${target})
    if(ARG_NEEDS_RESOURCES)
      add_dependencies(${target} resources)
    endif()
  endforeach()
endfunction()
