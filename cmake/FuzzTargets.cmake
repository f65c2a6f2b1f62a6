# The fuzz targets: one per fuzz/<name>_fuzz.cpp, each defining LLVMFuzzerTestOneInput, with its
# seed corpus in fuzz/corpus/<name>_fuzz/. Sets HYDRO_FUZZ_TARGETS to their names; a target
# that runs the program finds the shipped data files at HYDRO_DATA_DIR.
file(GLOB hydro_fuzz_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*_fuzz.cpp)
set(HYDRO_FUZZ_TARGETS)
foreach(source ${hydro_fuzz_sources})
  get_filename_component(target ${source} NAME_WE)
  if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/fuzz/corpus/${target})
    message(FATAL_ERROR "The fuzz target ${target} has no seed corpus in fuzz/corpus/${target}/")
  endif()
  list(APPEND HYDRO_FUZZ_TARGETS ${target})
endforeach()

# hydro_fuzz_target(<target> <source>): the executable of one target, with any driver.
function(hydro_fuzz_target target source)
  add_executable(${target} ${source})
  target_compile_options(${target} PRIVATE ${HYDRO_WARNINGS})
  target_compile_definitions(${target} PRIVATE HYDRO_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
  target_link_libraries(${target} PRIVATE hydro_program)
endfunction()
