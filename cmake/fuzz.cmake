# One fuzz target for each reader of outside bytes, in tests/fuzz/. With TRIPOD_FUZZ each is a libFuzzer program, which
# tools/fuzz runs; with the tests, the same entry point replays the target's seeds and kept findings under ctest.
if(TRIPOD_FUZZ)
  add_custom_target(fuzz)
endif()

function(tripod_fuzz name)
  if(TRIPOD_FUZZ)
    set(program fuzz-${name})
    add_executable(${program})
    tripod_configure(${program} SOURCES tests/fuzz/${name}.cpp ${ARGN})
    target_link_options(${program} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz ${program})
  else()
    set(program replay-${name})
    add_executable(${program})
    tripod_configure(${program} SOURCES tests/fuzz/${name}.cpp tests/fuzz/replay/*.cpp ${ARGN})
    add_test(NAME fuzz.${name} COMMAND ${program} ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name}
                                       ${CMAKE_SOURCE_DIR}/tests/fuzz/regressions/${name})
  endif()
  target_include_directories(${program} PRIVATE tests)
  add_dependencies(${program} content)
endfunction()

tripod_fuzz(frames PRIVATE base)
tripod_fuzz(messages PRIVATE drive-game)
tripod_fuzz(client PRIVATE drive-game)
tripod_fuzz(opening PRIVATE drive-game)
tripod_fuzz(layouts PRIVATE platform)
tripod_fuzz(sheets PRIVATE platform)
tripod_fuzz(config PRIVATE drive-game)
tripod_fuzz(requests PRIVATE server)

# Writes the seed corpora again: fuzz-seeds tests/fuzz/corpus tests/scripts/*.drive
if(TRIPOD_TESTS)
  tripod_program(fuzz-seeds SOURCES tests/fuzz/seeds/*.cpp PRIVATE drive-game)
  target_include_directories(fuzz-seeds PRIVATE tests)
endif()
