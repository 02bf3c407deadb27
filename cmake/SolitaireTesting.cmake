# solitaire_test(name SOURCES a_test.cpp ... DEPS lib ... [NEEDS_RESOURCES])
# Tests live beside what they test. NEEDS_RESOURCES makes the test wait for the
# generated run-time files and tells it where they are (SOLITAIRE_RESOURCE_DIR).
function(solitaire_test name)
  if(NOT SOLITAIRE_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "NEEDS_RESOURCES" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_compile_definitions(${name} PRIVATE
    SOLITAIRE_RESOURCE_DIR="${SOLITAIRE_RESOURCE_DIR}"
    SOLITAIRE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  solitaire_warnings(${name})
  if(ARG_NEEDS_RESOURCES)
    add_dependencies(${name} resources)
  endif()
  # test.sh exports the SDL dummy drivers; tests that open SDL also set them
  # themselves when unset, so a plain ctest run stays headless too.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# solitaire_bench(name SOURCES ... DEPS ...): a Google Benchmark target.
function(solitaire_bench name)
  if(NOT SOLITAIRE_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_compile_definitions(${name} PRIVATE SOLITAIRE_RESOURCE_DIR="${SOLITAIRE_RESOURCE_DIR}")
  solitaire_warnings(${name})
endfunction()
