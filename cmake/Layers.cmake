# The layers of the system, each a library of its own. A layer's sources see only the folders
# of the layers below it: each library compiles against a view of src/ that holds just those
# folders, so an include in the wrong direction does not compile, and the link order follows
# the same picture.
#
#   platform  <-  pictures, texts  <-  hydraulics  <-  turbine  <-  shell  <-  calc
#                                  <-  electrical  <-----------/           /
#                                                     turbine  <-  energy  <-/
set(HYDRO_LAYER_VIEWS ${CMAKE_BINARY_DIR}/layer-views)

# hydro_layer_view(<target> <folder>...): <target> compiles against src/<folder> only.
function(hydro_layer_view target)
  set(view ${HYDRO_LAYER_VIEWS}/${target})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(folder ${ARGN})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${view})
endfunction()

# hydro_layer(<name> FOLDERS <folder>... SOURCES <file>... [LINKS <library>...]): the library
# hydro_<name> of the sources (relative to src/<name>/), seeing the folders given.
function(hydro_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;SOURCES;LINKS" ${ARGN})
  list(TRANSFORM LAYER_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/src/${name}/)
  add_library(hydro_${name} STATIC ${LAYER_SOURCES})
  hydro_layer_view(hydro_${name} ${LAYER_FOLDERS})
  target_compile_options(hydro_${name} PRIVATE ${HYDRO_WARNINGS})
  target_link_libraries(hydro_${name} PUBLIC ${LAYER_LINKS})
endfunction()
