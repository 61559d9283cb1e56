# One GoogleTest program for each floor, and one test for each drive script.
find_package(GTest REQUIRED)
include(GoogleTest)

add_library(precompiled-tests OBJECT ${TRIPOD_EMPTY_SOURCE})
target_link_libraries(precompiled-tests PRIVATE fmt::fmt GTest::gmock)
target_precompile_headers(precompiled-tests PRIVATE ${TRIPOD_STANDARD_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

tripod_library(harness TREE tests/harness PRECOMPILED precompiled-tests PUBLIC drive-game GTest::gmock)
target_include_directories(harness PRIVATE tests)

# SLOW names, as a GoogleTest filter, the cases that take minutes: they start first and run beside all the others.
function(tripod_tests floor)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SLOW" "")
  add_executable(test-${floor})
  tripod_configure(test-${floor} TREE tests/${floor} PRECOMPILED precompiled-tests PRIVATE ${arg_UNPARSED_ARGUMENTS}
                   GTest::gmock_main)
  target_include_directories(test-${floor} PRIVATE tests)
  add_dependencies(test-${floor} content)
  if(arg_SLOW)
    gtest_discover_tests(test-${floor} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX ${floor}.
                         TEST_FILTER -${arg_SLOW})
    gtest_discover_tests(test-${floor} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX ${floor}.
                         TEST_FILTER ${arg_SLOW} PROPERTIES COST 500)
  else()
    gtest_discover_tests(test-${floor} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX ${floor}.)
  endif()
endfunction()

tripod_tests(base base)
tripod_tests(platform drive PkgConfig::SDL networking)
tripod_tests(common common)
tripod_tests(rules rules)
tripod_tests(message message)
add_dependencies(test-message tripod-battle)
tripod_tests(server server networking)
set_source_files_properties(tests/server/player_test.cpp PROPERTIES COMPILE_DEFINITIONS TRIPOD_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
tripod_tests(model harness)
tripod_tests(view harness SLOW "Rounds.*:GuideLeads.NoUnasked*")
tripod_tests(app harness SLOW "*CutRoad*:LayoutNames.*:DeadEnds.*")
set_source_files_properties(tests/app/layout_names_test.cpp tests/app/cut_road_test.cpp
                            PROPERTIES COMPILE_DEFINITIONS TRIPOD_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

# The floors: the tree keeps to them, the check catches a tree that does not, and what the server needs links without SDL.
add_test(NAME floors.hold COMMAND tools/check-floors WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
add_test(NAME floors.catch COMMAND tools/check-floors tests/support/floors/src WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_property(TEST floors.catch PROPERTY PASS_REGULAR_EXPRESSION
             "rules/turn.h:4: rules may not include platform\nsrc/server/window.cpp:2: server may not include SDL.h")
foreach(program tripod-server tripod-battle test-rules test-message test-server)
  add_test(NAME floors.no-sdl.${program} COMMAND sh -c [[deps=$(readelf -d "$1") && echo "$deps" | grep -q NEEDED &&
                                                      ! echo "$deps" | grep -i 'NEEDED.*SDL']] sh $<TARGET_FILE:${program}>)
endforeach()

# A script that opens with "# options: ..." is run with those options.
file(GLOB scripts CONFIGURE_DEPENDS tests/scripts/*.drive)
foreach(script ${scripts})
  cmake_path(GET script STEM name)
  file(STRINGS ${script} options REGEX "^# options:" LIMIT_COUNT 1)
  string(REPLACE "# options:" "" options "${options}")
  separate_arguments(options UNIX_COMMAND "${options}")
  add_test(NAME script.${name} COMMAND tripod-drive --quiet ${options} ${script})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
endforeach()

# A copy of the pack without its battle art, for the script that plays a battle on it.
add_test(NAME pack.without-battle-art
         COMMAND ${CMAKE_COMMAND} -DPACK=${CMAKE_BINARY_DIR}/content -DCOPY=${CMAKE_BINARY_DIR}/content-without-battle-art
                 -P ${CMAKE_SOURCE_DIR}/cmake/strip-battle-art.cmake)
set_tests_properties(pack.without-battle-art PROPERTIES FIXTURES_SETUP pack-without-battle-art)
set_tests_properties(script.battle_without_art PROPERTIES FIXTURES_REQUIRED pack-without-battle-art)

# Random play on each profile, and on a new player with the tutorial running: no crash, no script error, no dead end.
foreach(play "new;new;all" "veteran;veteran;all" "tutorial;new;none")
  list(GET play 0 name)
  list(GET play 1 profile)
  list(GET play 2 guides)
  foreach(seed 1 2 3)
    set(script ${CMAKE_BINARY_DIR}/monkey/${name}-${seed}.drive)
    file(WRITE ${script} "login\nmonkey ${seed} 2000\n")
    add_test(NAME monkey.${name}.${seed} COMMAND tripod-drive --quiet --profile ${profile} --guides ${guides}
                                                 --seed ${seed} ${script})
    # The longest tests: started first, they run beside all the others.
    set_tests_properties(monkey.${name}.${seed} PROPERTIES COST 1000)
  endforeach()
endforeach()

# Every screen and popup can be reached and drawn; the pictures stay in the build folder. One of the longest tests, it
# starts first too, rather than alone at the end.
add_test(NAME gallery COMMAND tripod-gallery ${CMAKE_BINARY_DIR}/gallery)
set_tests_properties(gallery PROPERTIES COST 1000)
