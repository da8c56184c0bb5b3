# Installation (cmake --install) and the Debian package (cpack -G DEB).
include(GNUInstallDirs)
install(TARGETS olvar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/docs/olvar.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/docs/examples/walk.keys ${CMAKE_SOURCE_DIR}/docs/examples/roots.keys
  DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

set(OLVAR_MAINTAINER "Olvar developers <olvar@localhost>" CACHE STRING
  "Maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME olvar)
set(CPACK_PACKAGE_CONTACT "${OLVAR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven calculator for complex polynomials")
set(CPACK_PACKAGE_DESCRIPTION
  "Olvar adds, subtracts, multiplies, divides (as a series), scales, shifts,\n"
  "differentiates and integrates polynomials with complex coefficients and\n"
  "negative powers, finds their roots, builds polynomials from roots, saves\n"
  "and reads them as text files and plots them. It runs on an 80x25 text\n"
  "screen in the terminal, driven by pop-up menus and hot keys, and computes\n"
  "in 80-bit extended reals.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
