# The manual pages, turned from their scdoc sources in dist/man/ into compressed roff at build
# time and installed in section 1.

find_program(HYDRO_GZIP gzip REQUIRED)
find_program(HYDRO_SCDOC scdoc)
if(NOT HYDRO_SCDOC)
  message(WARNING "scdoc not found: the manual pages are left out (install scdoc)")
  return()
endif()

set(HYDRO_MAN_PAGES)
foreach(page hydrodesign swapport)
  set(source ${CMAKE_SOURCE_DIR}/dist/man/${page}.1.scd)
  set(output ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  # gzip -n leaves out the name and time, so that the same source gives the same bytes.
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND sh -c "\"$0\" < \"$1\" | \"$2\" -9n > \"$3\"" ${HYDRO_SCDOC} ${source} ${HYDRO_GZIP}
            ${output}
    DEPENDS ${source}
    COMMENT "Writing the manual page ${page}(1)"
    VERBATIM)
  list(APPEND HYDRO_MAN_PAGES ${output})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${HYDRO_MAN_PAGES})
install(FILES ${HYDRO_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
