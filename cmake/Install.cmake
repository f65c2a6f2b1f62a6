# What `cmake --install` puts under its prefix: the program and its commands in bin/, the data
# in share/hydrodesign/ (found from the executable as ../share/hydrodesign, so the installed
# tree can be moved) with the calc command's schemas in its schema/, the desktop entry, the
# metainfo and the documentation. The manual pages and the icons are installed where they are
# made (ManPages.cmake, Icons.cmake).

# The name of the desktop entry, the metainfo and the icons.
set(HYDRO_APP_ID org.example.hydrodesign)

install(TARGETS hydrodesign ${HYDRO_COMMANDS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/hydrodesign
        FILES_MATCHING PATTERN "*.vkt" PATTERN "txt.txt" PATTERN "schema" EXCLUDE)
# The JSON Schemas of the calc command's cases and records.
install(DIRECTORY data/schema/ DESTINATION ${CMAKE_INSTALL_DATADIR}/hydrodesign/schema
        FILES_MATCHING PATTERN "*.schema.json")
install(FILES dist/${HYDRO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/${HYDRO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The copyright file and the change log, compressed the way the package tools expect.
set(HYDRO_CHANGELOG ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(
  OUTPUT ${HYDRO_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND sh -c "\"$0\" -9nc < \"$1\" > \"$2\"" ${HYDRO_GZIP} ${CMAKE_SOURCE_DIR}/dist/doc/changelog
          ${HYDRO_CHANGELOG}
  DEPENDS ${CMAKE_SOURCE_DIR}/dist/doc/changelog
  COMMENT "Compressing the change log"
  VERBATIM)
add_custom_target(changelog ALL DEPENDS ${HYDRO_CHANGELOG})
install(FILES dist/doc/copyright ${HYDRO_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})
