# The layers of the system, each a library of its own. A library's sources see only its own
# folders and those of the libraries it links, directly or through another: each library
# compiles against a view of src/ that holds just those folders, so an include in the wrong
# direction does not compile, and the link order follows the same picture. What a library
# sees is taken from what it links, so the two cannot drift apart.
#
#   platform  <-  pictures, texts  <-  hydraulics  <-  turbine  <-  shell  <-  calc  <-  python
#                                  <-  electrical  <-----------/           /
#                                                     turbine  <-  energy  <-/
#                                                   energy, electrical  <-  plant  <-  sheet
#
# The platform is built the same way, folder by folder from its floor (platform/base) up; each
# front-end is a library of its own that no other library links.
set(HYDRO_LAYER_VIEWS ${CMAKE_BINARY_DIR}/layer-views)

# hydro_layer_view(<target> <path>...): <target> compiles against src/<path> only (a folder or
# a single header).
function(hydro_layer_view target)
  set(view ${HYDRO_LAYER_VIEWS}/${target})
  # A folder's link and a link inside that folder would be made through the first one, in the
  # source tree itself.
  foreach(path ${ARGN})
    foreach(other ${ARGN})
      string(FIND "${other}" "${path}/" at)
      if(at EQUAL 0)
        message(FATAL_ERROR "${target}: the view holds ${path} and ${other} inside it")
      endif()
    endforeach()
  endforeach()
  file(REMOVE_RECURSE ${view})
  foreach(path ${ARGN})
    get_filename_component(parent ${view}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${path} ${view}/${path} SYMBOLIC)
  endforeach()
  file(MAKE_DIRECTORY ${view})
  target_include_directories(${target} PRIVATE ${view})
endfunction()

# The paths under src/ that a target linking these libraries sees.
function(hydro_visible_paths result)
  set(paths)
  foreach(library ${ARGN})
    get_property(below GLOBAL PROPERTY HYDRO_PATHS_${library})
    list(APPEND paths ${below})
  endforeach()
  list(REMOVE_DUPLICATES paths)
  set(${result} ${paths} PARENT_SCOPE)
endfunction()

# hydro_library(<target> [PATHS <path>...] [OWN <path>...] [SOURCES <file>...]
#               [LINKS <library>...] [EXTERNAL <library>...]): the library of the sources
# (relative to the calling folder). It owns the PATHS under src/ (its folder, or single
# headers), which it and whatever links it see, and the OWN paths, which only it sees; it also
# sees what its LINKS show. EXTERNAL are libraries from outside (PNG::PNG, SDL2::SDL2). Without
# sources it is an interface of headers.
function(hydro_library target)
  cmake_parse_arguments(LIB "" "" "PATHS;OWN;SOURCES;LINKS;EXTERNAL" ${ARGN})
  if(LIB_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "${target}: unknown arguments ${LIB_UNPARSED_ARGUMENTS} (what a library "
                        "sees comes from its LINKS; no folder list is given)")
  endif()
  hydro_visible_paths(below ${LIB_LINKS})
  set(shown ${LIB_PATHS} ${below})
  list(REMOVE_DUPLICATES shown)
  set_property(GLOBAL PROPERTY HYDRO_PATHS_${target} ${shown})
  if(LIB_SOURCES)
    add_library(${target} STATIC ${LIB_SOURCES})
    if(LIB_OWN)
      hydro_layer_view(${target} ${LIB_OWN} ${below})
    else()
      hydro_layer_view(${target} ${shown})
    endif()
    target_compile_options(${target} PRIVATE ${HYDRO_WARNINGS})
    target_link_libraries(${target} PUBLIC ${LIB_LINKS} ${LIB_EXTERNAL})
    set_property(GLOBAL APPEND PROPERTY HYDRO_COMPILED_LIBRARIES ${target})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${LIB_LINKS} ${LIB_EXTERNAL})
  endif()
endfunction()

# hydro_layer(<name> SOURCES <file>... LINKS <library>...): the layer library hydro_<name> of
# src/<name>/. The headers at the top of the folder are its public face; those of its detail/
# folder only its own sources see.
function(hydro_layer name)
  cmake_parse_arguments(LAYER "" "" "SOURCES;LINKS" ${ARGN})
  if(LAYER_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "hydro_${name}: unknown arguments ${LAYER_UNPARSED_ARGUMENTS} (what a "
                        "layer sees comes from its LINKS; no folder list is given)")
  endif()
  file(GLOB public RELATIVE ${CMAKE_SOURCE_DIR}/src CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${name}/*.hpp)
  hydro_library(hydro_${name} PATHS ${public} OWN ${name} SOURCES ${LAYER_SOURCES}
                LINKS ${LAYER_LINKS})
endfunction()

# hydro_program_view(<target> <library>...): an executable links the libraries and sees what
# they see.
function(hydro_program_view target)
  hydro_visible_paths(visible ${ARGN})
  hydro_layer_view(${target} ${visible})
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# hydro_library_or_stub(<target> FOUND <bool> MISSING <message> STUB <file> [PATHS ...]
#                       [SOURCES ...] [LINKS ...] [EXTERNAL ...]): the library of the sources
# with the EXTERNAL libraries when FOUND is true; otherwise a warning says what is missing and
# the library is the stub alone, which says so at run time.
function(hydro_library_or_stub target)
  cmake_parse_arguments(LIB "" "FOUND;MISSING;STUB" "PATHS;SOURCES;LINKS;EXTERNAL" ${ARGN})
  if(LIB_FOUND)
    hydro_library(${target} PATHS ${LIB_PATHS} SOURCES ${LIB_SOURCES} LINKS ${LIB_LINKS}
                  EXTERNAL ${LIB_EXTERNAL})
  else()
    message(WARNING "${LIB_MISSING}")
    hydro_library(${target} PATHS ${LIB_PATHS} SOURCES ${LIB_STUB} LINKS ${LIB_LINKS})
  endif()
endfunction()
