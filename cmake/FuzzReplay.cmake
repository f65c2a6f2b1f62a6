# The fuzz targets built with an ordinary main (fuzz/replay_main.cpp) instead of libFuzzer, so
# that any compiler runs them: one test per seed corpus, FuzzCorpus.<target>, which feeds every
# file of fuzz/corpus/<target>/ to the target once. The libFuzzer build is fuzz/CMakeLists.txt.
include(${CMAKE_CURRENT_LIST_DIR}/FuzzTargets.cmake)

add_library(hydro_fuzz_replay_main OBJECT ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp)
target_compile_options(hydro_fuzz_replay_main PRIVATE ${HYDRO_WARNINGS})
foreach(target ${HYDRO_FUZZ_TARGETS})
  hydro_fuzz_target(${target}_replay ${CMAKE_SOURCE_DIR}/fuzz/${target}.cpp)
  target_link_libraries(${target}_replay PRIVATE hydro_fuzz_replay_main)
  add_test(NAME FuzzCorpus.${target} COMMAND ${target}_replay ${CMAKE_SOURCE_DIR}/fuzz/corpus/${target})
  set_tests_properties(FuzzCorpus.${target} PROPERTIES TIMEOUT 120)
endforeach()
