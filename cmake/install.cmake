# Installation (cmake --install); the Debian package is built from debian/.
include(GNUInstallDirs)
install(TARGETS olvar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/docs/olvar.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/NEWS.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
install(FILES ${CMAKE_SOURCE_DIR}/docs/examples/walk.keys ${CMAKE_SOURCE_DIR}/docs/examples/roots.keys
  ${CMAKE_SOURCE_DIR}/docs/examples/butterworth.keys
  DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
