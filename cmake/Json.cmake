# JSON for the calc command: Debian's header-only nlohmann-json3-dev, as the target hydro_json.
# The browser build takes the same header from the host, seen through a folder that holds only
# it, so that the rest of the host's /usr/include stays out of the WebAssembly build.
add_library(hydro_json INTERFACE)
if(EMSCRIPTEN)
  find_path(HYDRO_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH)
  if(NOT HYDRO_JSON_INCLUDE)
    message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev")
  endif()
  set(view ${CMAKE_BINARY_DIR}/json-include)
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${HYDRO_JSON_INCLUDE}/nlohmann ${view}/nlohmann SYMBOLIC)
  target_include_directories(hydro_json SYSTEM INTERFACE ${view})
else()
  find_package(nlohmann_json 3.10 REQUIRED)
  target_link_libraries(hydro_json INTERFACE nlohmann_json::nlohmann_json)
endif()
