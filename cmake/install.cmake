# `cmake --install` puts the game where Linux games go: the program in bin/, its content pack in share/tripod/ (where
# the program looks when no pack stands beside it), and a desktop entry with the game's icon.
include(GNUInstallDirs)
install(TARGETS tripod RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tripod/content)
install(FILES ${CMAKE_BINARY_DIR}/content/icon/tripod.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES tools/desktop/tripod.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
