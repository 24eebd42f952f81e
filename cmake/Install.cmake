# `cmake --install` lays out a game that runs from anywhere: the programs find share/mothership/res beside their
# bin folder, and keep saves in the user's data folder.
include(GNUInstallDirs)

# The launcher starts the local server and the game together; ./play runs the same copy from the build.
configure_file(${CMAKE_SOURCE_DIR}/tools/scripts/mothership-play ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/mothership-play
  COPYONLY)

install(TARGETS mothership mothership-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/mothership-play DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${RES_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/mothership/res)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/mothership.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 48 128 256)
  install(FILES ${RES_DIR}/sys/icon/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME mothership.png)
endforeach()
