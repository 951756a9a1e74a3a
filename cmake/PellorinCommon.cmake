# SPDX-License-Identifier: AGPL-3.0-or-later
# Shared build rules: one interface target for flags, one helper per kind of target.

add_library(pellorin_common INTERFACE)
target_compile_options(pellorin_common INTERFACE
  -Wall -Wextra -Wno-missing-field-initializers)
target_compile_definitions(pellorin_common INTERFACE
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

# Each module publishes its folder under its own path from the repository root
# (e.g. "Pellorin/library/Item.h"), through a per-target include directory that
# holds only a link to that folder. A module can then include a header only from
# modules it links, so a wrong-way include fails to compile.
function(pellorin_publish_headers target)
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(incroot "${PROJECT_BINARY_DIR}/include/${target}")
  get_filename_component(parent "${incroot}/${rel}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(NOT EXISTS "${incroot}/${rel}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${incroot}/${rel}" SYMBOLIC)
  endif()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${incroot}")
  else()
    target_include_directories(${target} PUBLIC "${incroot}")
  endif()
endfunction()

# pellorin_module(<target> [RECURSE] [PUBLIC libs...] [PRIVATE libs...] [EXTRA_SOURCES files...] [EXCLUDE files...])
# A static library made of every .cpp/.h in the calling folder (and, with
# RECURSE, in its sub-folders), except the files named in EXCLUDE (a program's
# main.cpp beside its library).
function(pellorin_module target)
  cmake_parse_arguments(M "RECURSE" "" "PUBLIC;PRIVATE;EXTRA_SOURCES;EXCLUDE" ${ARGN})
  if(M_RECURSE)
    set(glob GLOB_RECURSE)
  else()
    set(glob GLOB)
  endif()
  file(${glob} sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  foreach(excluded ${M_EXCLUDE})
    list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${excluded}")
  endforeach()
  # Qt's moc runs from a stamp that a new header does not touch: when the
  # globbed file list changes, drop the stamp so the next build runs moc over
  # the new headers too (a fresh build folder needs nothing of this).
  string(SHA1 sources_hash "${sources}")
  set(sources_stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.sha1")
  set(previous_hash "")
  if(EXISTS "${sources_stamp}")
    file(READ "${sources_stamp}" previous_hash)
  endif()
  if(NOT previous_hash STREQUAL sources_hash)
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    file(WRITE "${sources_stamp}" "${sources_hash}")
  endif()
  add_library(${target} STATIC ${sources} ${M_EXTRA_SOURCES})
  target_link_libraries(${target} PUBLIC ${M_PUBLIC} PRIVATE pellorin_common ${M_PRIVATE})
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  pellorin_publish_headers(${target})
endfunction()

# Test programs that drive a browser (headless Chromium, QtWebEngine) take one
# of a few browser slots while they run: side by side without limit they starve
# each other's waits of a second or two, while one at a time would keep the rest
# of the suite waiting. The budget grows with the machine; ctest reads it from
# the resource file named here.
cmake_host_system_information(RESULT pellorin_cores QUERY NUMBER_OF_LOGICAL_CORES)
math(EXPR pellorin_default_browsers "(${pellorin_cores} + 2) / 4")
set(PELLORIN_TEST_BROWSERS "${pellorin_default_browsers}" CACHE STRING
  "How many browser-driving test programs ctest runs at once")
file(WRITE "${PROJECT_BINARY_DIR}/test-resources.json"
  "{\"version\": {\"major\": 1, \"minor\": 0},\n"
  " \"local\": [{\"browser\": [{\"id\": \"0\", \"slots\": ${PELLORIN_TEST_BROWSERS}}]}]}\n")
set(CTEST_RESOURCE_SPEC_FILE "${PROJECT_BINARY_DIR}/test-resources.json")

# pellorin_add_test(<name> LABEL <module> [APP core|widgets] [BROWSER] SOURCES ... [LIBS ...] [TIMEOUT s])
# One test executable, registered with ctest under the module's label. The test
# main makes a fresh HOME and XDG folders and picks the Qt application object.
# BROWSER: the program drives a browser and waits for a browser slot.
function(pellorin_add_test name)
  cmake_parse_arguments(T "BROWSER" "LABEL;APP;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_APP)
    set(T_APP core)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE pellorin_common test_main_${T_APP} test_support ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABEL}" TIMEOUT ${T_TIMEOUT})
  if(T_BROWSER)
    set_tests_properties(${name} PROPERTIES RESOURCE_GROUPS "browser:1")
  endif()
endfunction()

# pellorin_add_bench(<name> SOURCES ... [LIBS ...]): a Google Benchmark program (not run by ctest).
function(pellorin_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  # Each bench refuses to start without a usable temporary folder.
  add_executable(${name} ${B_SOURCES} "${PROJECT_SOURCE_DIR}/bench/ScratchGuard.cpp")
  target_link_libraries(${name} PRIVATE pellorin_common benchmark::benchmark ${B_LIBS})
endfunction()
