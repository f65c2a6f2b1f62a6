# Options for developers' builds. A packager's plain build gets the warnings but never -Werror,
# and builds the tests only when GoogleTest is there.

option(HYDRO_WERROR "Treat compiler warnings as errors (developer builds; tools/test sets it)" OFF)

# Compile options for every target of the project: target_compile_options(t PRIVATE ${HYDRO_WARNINGS})
set(HYDRO_WARNINGS -Wall -Wextra)
if(HYDRO_WERROR)
  list(APPEND HYDRO_WARNINGS -Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports false overlaps inside std::string concatenation at -O2 and above.
  list(APPEND HYDRO_WARNINGS -Wno-restrict)
endif()

# The tests are built when asked for (then GoogleTest is required) or, by default, when
# GoogleTest is installed.
find_package(GTest QUIET)
option(HYDRO_TESTS "Build the tests (needs GoogleTest; on by default when it is installed)"
       ${GTest_FOUND})
