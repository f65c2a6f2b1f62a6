# The layer libraries of the system, from the platform up; the native and the browser builds
# both make them this way.
include(${CMAKE_SOURCE_DIR}/cmake/Layers.cmake)
add_subdirectory(${CMAKE_SOURCE_DIR}/src/platform ${CMAKE_BINARY_DIR}/src/platform)
include(${CMAKE_SOURCE_DIR}/cmake/Pdf.cmake)
add_subdirectory(${CMAKE_SOURCE_DIR}/src/pictures ${CMAKE_BINARY_DIR}/src/pictures)
add_subdirectory(${CMAKE_SOURCE_DIR}/src/texts ${CMAKE_BINARY_DIR}/src/texts)
add_subdirectory(${CMAKE_SOURCE_DIR}/src/hydraulics ${CMAKE_BINARY_DIR}/src/hydraulics)
add_subdirectory(${CMAKE_SOURCE_DIR}/src/electrical ${CMAKE_BINARY_DIR}/src/electrical)
add_subdirectory(${CMAKE_SOURCE_DIR}/src/turbine ${CMAKE_BINARY_DIR}/src/turbine)
add_subdirectory(${CMAKE_SOURCE_DIR}/src/energy ${CMAKE_BINARY_DIR}/src/energy)
add_subdirectory(${CMAKE_SOURCE_DIR}/src/shell ${CMAKE_BINARY_DIR}/src/shell)
include(${CMAKE_SOURCE_DIR}/cmake/Json.cmake)
add_subdirectory(${CMAKE_SOURCE_DIR}/src/calc ${CMAKE_BINARY_DIR}/src/calc)
