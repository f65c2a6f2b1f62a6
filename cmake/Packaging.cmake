# The Debian package: `cpack -G DEB` in the build folder writes hydrodesign_<version>_<arch>.deb
# from what `cmake --install` puts under /usr. Its run-time dependencies are computed from the
# binaries (dpkg-shlibdeps); the binaries are stripped. For the compiler and linker flags of
# a Debian build, configure with the ones `dpkg-buildflags` gives (tools/check-package does).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hydrodesign)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The hydrodesign developers")
set(CPACK_PACKAGE_CONTACT "The hydrodesign developers <hydrodesign@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.example.org/hydrodesign)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "layout of a small hydro-electric plant from site readings")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_SOURCE_DIR}/dist/doc/description.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories made by the package are 0755 whatever the build machine's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font of PDF reports, found through fontconfig at run time: without it a .pdf sink is
# unavailable and everything else works.
# The Python module (lib/python3/dist-packages) is for Debian's python3 of the build, and gives
# its many cases as pandas data frames.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, python3-numpy, python3-pandas")
if(HYDRO_PYTHON_BUILT)
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "python3 (>= ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}), python3 (<< ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}.99)")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
