# `cmake --install` lays the game out as a Linux desktop expects: the program in bin, what it ships in
# share/trellowin (where the program looks first, beside its own folder), and the menu entry, the icon and the
# software centre's description where the desktop finds them.
set(SHIPPED share/trellowin)
install(TARGETS trellowin trellowin-server RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/packaged ${CMAKE_BINARY_DIR}/content DESTINATION ${SHIPPED})

foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${CMAKE_BINARY_DIR}/desktop/icons/${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
          RENAME ${TRELLOWIN_PACKAGE_NAME}.png)
endforeach()

# The menu entry names the program by its full path, so that it starts whatever the PATH holds; the prefix is only
# known once installing begins.
install(CODE "
  set(TRELLOWIN_PACKAGE_NAME ${TRELLOWIN_PACKAGE_NAME})
  set(PROJECT_VERSION ${PROJECT_VERSION})
  configure_file(${CMAKE_SOURCE_DIR}/cmake/desktop/game.desktop.in
                 \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${TRELLOWIN_PACKAGE_NAME}.desktop\" @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/desktop/game.metainfo.xml.in
                 \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/metainfo/${TRELLOWIN_PACKAGE_NAME}.metainfo.xml\" @ONLY)
  message(STATUS \"Installing: the menu entry and the description of ${TRELLOWIN_PACKAGE_NAME}\")
")

add_test(NAME install.desktop COMMAND ${CMAKE_SOURCE_DIR}/tests/install/install_and_start.sh ${CMAKE_BINARY_DIR})
set_tests_properties(install.desktop PROPERTIES LABELS journey ENVIRONMENT "LP_NUM_THREADS=2")
