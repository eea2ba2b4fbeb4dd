# The game's executable, and what `cmake --install` puts beside it.

include(GNUInstallDirs)
set(installed_resources ${CMAKE_INSTALL_DATADIR}/kessor-dragons)
file(RELATIVE_PATH resources_from_executable ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/kessor-dragons)

add_executable(kessor-dragons _Game/Scripts/EntryPoint.cpp)
target_link_libraries(kessor-dragons PRIVATE game)
target_compile_definitions(kessor-dragons PRIVATE KESSOR_SOURCE_RESOURCES="${PROJECT_SOURCE_DIR}/_Game/Resources"
                                                  KESSOR_INSTALLED_RESOURCES="${resources_from_executable}")
add_dependencies(kessor-dragons sprites)

install(TARGETS kessor-dragons)
install(DIRECTORY _Game/Resources/ ${KESSOR_BUILT_RESOURCES}/ DESTINATION ${installed_resources} PATTERN *.svg EXCLUDE)
install(FILES _Game/kessor-dragons.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES _Game/Resources/sprites/title/icon.svg RENAME kessor-dragons.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
