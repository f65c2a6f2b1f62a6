# The Python module (src/python/), built where pybind11 and Debian's python3 headers are found:
# HYDRO_PYTHON is on by default, and a build without pybind11 still configures, without the
# module. It is built for Debian's /usr/bin/python3 (another python3 on the path, with modules
# of its own, does not stand in for it) and installed into that Python's dist-packages.
option(HYDRO_PYTHON "Build the Python module hydrodesign (pybind11-dev, python3-dev)" ON)
set(HYDRO_PYTHON_BUILT OFF)
if(HYDRO_PYTHON)
  if(NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
    set(Python3_EXECUTABLE /usr/bin/python3)
  endif()
  find_package(Python3 COMPONENTS Interpreter Development.Module QUIET)
  if(Python3_FOUND)
    set(PYBIND11_FINDPYTHON ON)
    find_package(pybind11 CONFIG QUIET)
  endif()
  if(Python3_FOUND AND pybind11_FOUND)
    set(HYDRO_PYTHON_BUILT ON)
    # The layers' libraries go into the module, a shared object.
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    set(HYDRO_PYTHON_INSTALL_DIR lib/python3/dist-packages
        CACHE STRING "where the Python module is installed, under the prefix")
  else()
    message(WARNING "no pybind11 or no python3 headers: the Python module is not built "
                    "(install pybind11-dev and python3-dev)")
  endif()
endif()

# The module's tests under pytest, held against the program of the same build. A module built
# with the sanitizers runs in the plain interpreter with their run-time loaded first.
function(hydro_python_tests)
  if(NOT HYDRO_PYTHON_BUILT OR NOT HYDRO_TESTS)
    return()
  endif()
  set(environment "PYTHONPATH=${CMAKE_BINARY_DIR}/python" "HYDRO_PROGRAM=$<TARGET_FILE:hydrodesign>")
  if(HYDRO_SANITIZE)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                    OUTPUT_VARIABLE asan OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++.so.6
                    OUTPUT_VARIABLE cxx OUTPUT_STRIP_TRAILING_WHITESPACE)
    list(APPEND environment "LD_PRELOAD=${asan} ${cxx}" "ASAN_OPTIONS=detect_leaks=0")
  endif()
  foreach(test module dask)
    add_test(NAME PythonModule.${test}
             COMMAND ${Python3_EXECUTABLE} -m pytest -q -p no:cacheprovider
                     ${CMAKE_SOURCE_DIR}/tests/python/test_${test}.py)
    set_tests_properties(PythonModule.${test} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600)
  endforeach()
  add_dependencies(hydro_tests hydro_python)
endfunction()
