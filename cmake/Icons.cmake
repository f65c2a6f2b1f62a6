# The program's icons, drawn at build time from the shipped logo picture by the program's own
# picture drawing (tools/logo_icon.cpp), installed in the hicolor icon theme.

add_executable(logo_icon tools/logo_icon.cpp)
target_compile_options(logo_icon PRIVATE ${HYDRO_WARNINGS})
hydro_program_view(logo_icon hydro_pictures)

set(HYDRO_LOGO ${CMAKE_SOURCE_DIR}/data/LOGO.vkt)
set(HYDRO_ICONS)
foreach(size 48 128 256)
  set(output ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${HYDRO_APP_ID}.png)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND logo_icon ${HYDRO_LOGO} ${size} ${output}
    DEPENDS logo_icon ${HYDRO_LOGO}
    COMMENT "Drawing the ${size} px icon")
  list(APPEND HYDRO_ICONS ${output})
  install(FILES ${output} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${HYDRO_ICONS})
