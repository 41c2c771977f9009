# The installation and the Debian package (`cpack -G DEB` in the build directory).
#
# A shared installation keeps what the staged WorkDir holds from the build (the programs,
# the launcher, demo data, site menus, help topics) in one directory,
# <prefix>/lib/quindol: that is where Quinwork finds its programs. A command on PATH, the
# desktop entry and the icon go where the desktop looks for them.
# Every executable that the build stages into WorkDir, over the whole tree, so that a
# program added later is installed without a rule of its own.
function(quindol_staged_programs directory result)
  set(found "")
  get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(output ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(type STREQUAL "EXECUTABLE" AND output STREQUAL QUINDOL_STAGE_DIR)
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    quindol_staged_programs("${subdirectory}" below)
    list(APPEND found ${below})
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

quindol_staged_programs("${PROJECT_SOURCE_DIR}" QUINDOL_PROGRAMS)
install(TARGETS ${QUINDOL_PROGRAMS} RUNTIME DESTINATION "${QUINDOL_INSTALL_DIR}")

if(TARGET Quinwork)
  # `quinwork` on PATH: a relative link to the installed executable, whose own directory
  # stays the installation directory.
  file(RELATIVE_PATH quinwork_target "/${CMAKE_INSTALL_BINDIR}" "/${QUINDOL_INSTALL_DIR}/Quinwork")
  file(CREATE_LINK "${quinwork_target}" "${CMAKE_CURRENT_BINARY_DIR}/quinwork" SYMBOLIC)
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/quinwork" DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()

if(TARGET quindol-import)
  # `quindol-import` on PATH too, for batches from a shell.
  file(RELATIVE_PATH import_target "/${CMAKE_INSTALL_BINDIR}" "/${QUINDOL_INSTALL_DIR}/quindol-import")
  file(CREATE_LINK "${import_target}" "${CMAKE_CURRENT_BINARY_DIR}/quindol-import" SYMBOLIC)
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/quindol-import" DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quindol)
set(CPACK_PACKAGE_VENDOR QUINDOL)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Workbench for crystallographic texture analysis")
set(CPACK_PACKAGE_DESCRIPTION
    "Quinwork, the desktop workbench that prepares, runs and reports the texture analysis programs, and KESA, the console program that computes harmonic coefficients from individual orientations.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(QUINDOL_PACKAGE_MAINTAINER "QUINDOL developers <quindol@localhost>"
    CACHE STRING "Maintainer named in the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUINDOL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The runtime libraries (Qt, FFTW, the C++ library) are found by dpkg-shlibdeps from the
# installed programs and declared as the package's dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
