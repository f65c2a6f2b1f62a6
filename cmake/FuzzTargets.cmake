# The fuzz targets: one per fuzz/<name>_fuzz.cpp, each defining LLVMFuzzerTestOneInput, with its
# seed corpus in fuzz/corpus/<name>_fuzz/. Sets HYDRO_FUZZ_TARGETS to their names.
file(GLOB hydro_fuzz_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*_fuzz.cpp)
set(HYDRO_FUZZ_TARGETS)
foreach(source ${hydro_fuzz_sources})
  get_filename_component(target ${source} NAME_WE)
  if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/fuzz/corpus/${target})
    message(FATAL_ERROR "The fuzz target ${target} has no seed corpus in fuzz/corpus/${target}/")
  endif()
  list(APPEND HYDRO_FUZZ_TARGETS ${target})
endforeach()
