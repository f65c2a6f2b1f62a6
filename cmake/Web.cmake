# The browser edition, built by em++ under emcmake: the program compiled to WebAssembly with
# the canvas front-end, in build-web/site/ (index.html, hydrodesign.js, .wasm, and .data with
# the data files at /data), and on request one self-contained hydrodesign.html.
include(ExternalProject)

set(HYDRO_WEB_SITE ${CMAKE_BINARY_DIR}/site)
set(HYDRO_WEB_PAGE_DIR ${CMAKE_SOURCE_DIR}/src/platform/web/page)
# emcc runs its JavaScript tools under node, which needs Debian's node modules (acorn).
set(HYDRO_NODE_MODULES /usr/share/nodejs CACHE PATH "Where Debian installs its node modules")

# --- the glyph table, made by a host build of the font converter ----------------------------
include(cmake/ConsoleFont.cmake)
set(HYDRO_HOST_TOOLS ${CMAKE_BINARY_DIR}/host-tools)
ExternalProject_Add(hydro_host_tools
  SOURCE_DIR ${CMAKE_SOURCE_DIR}/cmake/host-tools
  BINARY_DIR ${HYDRO_HOST_TOOLS}
  CMAKE_ARGS -DHYDRO_SOURCE_DIR=${CMAKE_SOURCE_DIR} -DCMAKE_BUILD_TYPE=Release
             -DCMAKE_CXX_COMPILER=c++
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${HYDRO_HOST_TOOLS}/font_to_cpp)
# The platform layer runs the converter by this name.
add_executable(font_to_cpp IMPORTED)
set_target_properties(font_to_cpp PROPERTIES IMPORTED_LOCATION ${HYDRO_HOST_TOOLS}/font_to_cpp)

# --- the layers, as in the native build -----------------------------------------------------
# Exceptions are on: em++ would otherwise turn the printer-error handling into an abort.
# Link-time optimisation and -Oz keep the site near its size budget (bench/web_size.sh); the
# studio stays within its speed goals at -Oz (bench/web_studio.mjs).
add_compile_options(-fexceptions -Oz -flto)
add_link_options(-fexceptions -Oz -flto)
include(cmake/DeveloperOptions.cmake)
# There is no libpng in the browser (libpng is not looked for, so the screen is not written as
# PNG), and no headless front-end; nor cairo: a report is printed to PDF through the browser's
# own print dialogue. The platform builds the canvas front-end instead (src/platform/web/).
set(HYDRO_PDF OFF)
include(cmake/LayerLibraries.cmake)
add_dependencies(hydro_platform_screen hydro_host_tools)

# The console blocks in its waits: ASYNCIFY lets them wait on a promise of the page, and it must
# keep every indirect call (waitKey is virtual), so no ASYNCIFY_IGNORE_INDIRECT. What never
# waits is left as it is (src/platform/web/asyncify_remove.json), which keeps it small and fast:
# the studio's entry, the calculations, the record readers, the report's lines and drawings, the
# data files, and the standard library's strings, containers and allocation (an indirect call
# in operator new, to its handler, would otherwise mark every caller that allocates). The small
# allocator (emmalloc) is enough for what the pages allocate, and smaller.
set(HYDRO_WEB_ASYNCIFY_REMOVE ${CMAKE_SOURCE_DIR}/src/platform/web/asyncify_remove.json)
set(HYDRO_WEB_LINK_OPTIONS
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1
    -sASYNCIFY_REMOVE=@${HYDRO_WEB_ASYNCIFY_REMOVE}
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sMALLOC=emmalloc "SHELL:--pre-js ${HYDRO_WEB_PAGE_DIR}/page.js"
    # The studio page calls the calculations (web_studio.cpp) with requests in memory it
    # allocates (a flow record is larger than the stack may hold) and frees the answers.
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=cwrap,UTF8ToString,stringToUTF8,lengthBytesUTF8)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${HYDRO_NODE_MODULES})

# The data files the installed program reads: the pictures and the texts.
file(GLOB HYDRO_WEB_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.vkt ${CMAKE_SOURCE_DIR}/data/txt.txt)
set(HYDRO_WEB_DATA_DIR ${CMAKE_BINARY_DIR}/data)
add_custom_command(
  OUTPUT ${HYDRO_WEB_DATA_DIR}/txt.txt
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${HYDRO_WEB_DATA_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${HYDRO_WEB_DATA_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${HYDRO_WEB_DATA} ${HYDRO_WEB_DATA_DIR}
  DEPENDS ${HYDRO_WEB_DATA}
  COMMENT "Gathering the data files")
add_custom_target(hydro_web_data DEPENDS ${HYDRO_WEB_DATA_DIR}/txt.txt)

# Links one edition of the program: `data_option` is how the data files come with it.
function(hydro_web_program target output_dir data_option)
  add_executable(${target} ${CMAKE_SOURCE_DIR}/src/web_main.cpp ${CMAKE_SOURCE_DIR}/src/web_studio.cpp)
  target_compile_options(${target} PRIVATE ${HYDRO_WARNINGS})
  hydro_program_view(${target} hydro_calc hydro_shell hydro_web)
  target_link_options(${target} PRIVATE ${HYDRO_WEB_LINK_OPTIONS} ${ARGN}
                      "SHELL:${data_option} ${HYDRO_WEB_DATA_DIR}@/data")
  set_target_properties(${target} PROPERTIES OUTPUT_NAME hydrodesign SUFFIX .js
                        RUNTIME_OUTPUT_DIRECTORY ${output_dir}
                        LINK_DEPENDS
                          "${HYDRO_WEB_PAGE_DIR}/page.js;${HYDRO_WEB_ASYNCIFY_REMOVE};${HYDRO_WEB_DATA}")
  add_dependencies(${target} hydro_web_data)
endfunction()

hydro_web_program(hydrodesign_web ${HYDRO_WEB_SITE} --preload-file)
set(HYDRO_VERSION ${PROJECT_VERSION})
configure_file(${HYDRO_WEB_PAGE_DIR}/index.html.in ${HYDRO_WEB_SITE}/index.html @ONLY)

# The design studio: a second page on the same program, which it starts without the dialogue.
# Its modules, each after the ones it imports.
set(HYDRO_STUDIO_MODULES texts record_path core figures charts compare inputs sample_record main)
list(TRANSFORM HYDRO_STUDIO_MODULES PREPEND ${HYDRO_WEB_PAGE_DIR}/studio/)
list(TRANSFORM HYDRO_STUDIO_MODULES APPEND .js)
add_custom_command(
  OUTPUT ${HYDRO_WEB_SITE}/studio.html
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${HYDRO_WEB_PAGE_DIR}/studio.html.in
          -DSTYLE=${HYDRO_WEB_PAGE_DIR}/studio.css "-DMODULES=${HYDRO_STUDIO_MODULES}"
          -DOUTPUT=${HYDRO_WEB_SITE}/studio.html -P ${CMAKE_SOURCE_DIR}/cmake/studio_page.cmake
  DEPENDS ${HYDRO_WEB_PAGE_DIR}/studio.html.in ${HYDRO_WEB_PAGE_DIR}/studio.css
          ${HYDRO_STUDIO_MODULES} ${CMAKE_SOURCE_DIR}/cmake/studio_page.cmake
  COMMENT "Making the studio page"
  VERBATIM)
add_custom_target(hydro_studio_page ALL DEPENDS ${HYDRO_WEB_SITE}/studio.html)

# One file that works opened from file:// (no fetches): the program, its WebAssembly and its
# data inside the page.
set(HYDRO_SINGLE_DIR ${CMAKE_BINARY_DIR}/single-file)
hydro_web_program(hydrodesign_single_script ${HYDRO_SINGLE_DIR} --embed-file -sSINGLE_FILE=1)
set_target_properties(hydrodesign_single_script PROPERTIES EXCLUDE_FROM_ALL ON)
# The console page and the studio each become one such file, linked to each other.
foreach(page IN ITEMS index studio)
  set(single_page ${CMAKE_BINARY_DIR}/hydrodesign.html)
  if(page STREQUAL "studio")
    set(single_page ${CMAKE_BINARY_DIR}/hydrodesign-studio.html)
  endif()
  add_custom_command(
    OUTPUT ${single_page}
    COMMAND ${CMAKE_COMMAND} -DPAGE=${HYDRO_WEB_SITE}/${page}.html
            -DSCRIPT=${HYDRO_SINGLE_DIR}/hydrodesign.js -DOUTPUT=${single_page}
            -P ${CMAKE_SOURCE_DIR}/cmake/inline_script.cmake
    DEPENDS hydrodesign_single_script ${HYDRO_WEB_SITE}/${page}.html
            ${CMAKE_SOURCE_DIR}/cmake/inline_script.cmake
    COMMENT "Putting the program inside one page (${page})")
  list(APPEND HYDRO_SINGLE_PAGES ${single_page})
endforeach()
add_custom_target(hydrodesign_single_file DEPENDS ${HYDRO_SINGLE_PAGES})
