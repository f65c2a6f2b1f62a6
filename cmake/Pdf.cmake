# PDF printer sinks: cairo's PDF surface, with fontconfig and FreeType for the report font.
# Without cairo (or with HYDRO_PDF off) the stub is built instead, and every PDF sink reports
# "Device unavailable". The sources join the platform layer.
option(HYDRO_PDF "Build the PDF printer sinks (needs cairo)" ON)

if(HYDRO_PDF AND PkgConfig_FOUND)
  pkg_check_modules(HYDRO_CAIRO QUIET IMPORTED_TARGET cairo-pdf cairo-ft fontconfig)
endif()
if(HYDRO_PDF AND NOT HYDRO_CAIRO_FOUND)
  message(WARNING "cairo not found: PDF printer sinks are left out (install libcairo2-dev)")
endif()

set(pdf_folder ${CMAKE_SOURCE_DIR}/src/platform/printer/pdf)
if(HYDRO_CAIRO_FOUND)
  set(HYDRO_PDF_SOURCES ${pdf_folder}/pdf_chart_scale.cpp ${pdf_folder}/pdf_charts.cpp
                        ${pdf_folder}/pdf_document.cpp
                        ${pdf_folder}/pdf_drawing.cpp
                        ${pdf_folder}/pdf_language.cpp ${pdf_folder}/pdf_page.cpp)
  target_link_libraries(hydro_platform PUBLIC PkgConfig::HYDRO_CAIRO)
else()
  set(HYDRO_PDF_SOURCES ${pdf_folder}/pdf_document_stub.cpp)
endif()
target_sources(hydro_platform PRIVATE ${HYDRO_PDF_SOURCES})
set_source_files_properties(${HYDRO_PDF_SOURCES} TARGET_DIRECTORY hydro_platform PROPERTIES
  COMPILE_DEFINITIONS "HYDRO_VERSION=\"${PROJECT_VERSION}\"")
