# The packaged VGA console font that the glyph table is converted from at build time.
find_file(HYDRO_CONSOLE_FONT NAMES Uni2-VGA16.psf.gz PATHS /usr/share/consolefonts
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT HYDRO_CONSOLE_FONT)
  message(FATAL_ERROR "The VGA console font Uni2-VGA16.psf.gz was not found: install console-setup-linux")
endif()
