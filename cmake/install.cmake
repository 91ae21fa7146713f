# What `cmake --install` and the .deb hold: the game, its assets in share/anvilroad (where the game looks for them,
# beside ../bin), an icon and a desktop entry. The font stays in its Debian package, reached by a link.
include(GNUInstallDirs)
set(ASSET_DESTINATION ${CMAKE_INSTALL_DATADIR}/anvilroad)

install(TARGETS anvilroad RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

list(TRANSFORM TEXT_ASSET_FOLDERS PREPEND ${ASSET_SOURCES}/ OUTPUT_VARIABLE text_assets)
install(DIRECTORY ${text_assets} DESTINATION ${ASSET_DESTINATION})
install(DIRECTORY ${BUILT_ASSETS}/sprites DESTINATION ${ASSET_DESTINATION} FILES_MATCHING PATTERN "*.png")
install(FILES ${ASSET_SOURCES}/sprites/borders.json DESTINATION ${ASSET_DESTINATION}/sprites)
install(DIRECTORY ${BUILT_ASSETS}/sounds DESTINATION ${ASSET_DESTINATION} FILES_MATCHING PATTERN "*.wav")
install(FILES ${BUILT_ASSETS}/fonts/bold.otf DESTINATION ${ASSET_DESTINATION}/fonts)  # a link, kept as one

install(FILES cmake/install/anvilroad.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ASSET_SOURCES}/sprites/services/app_icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME anvilroad.svg)
install(FILES ${BUILT_ASSETS}/sprites/services/app_icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
    RENAME anvilroad.png)

# `cpack` in the build folder makes the .deb. The libraries that the game links come from dpkg-shlibdeps; the GL
# driver, which is loaded at run time, and the font are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME anvilroad)
set(CPACK_PACKAGE_VENDOR "Anvil Road")
set(CPACK_PACKAGE_CONTACT "Anvil Road <anvilroad@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Merge elements into weapons and fight down an endless road")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl-mesa0, libgl1-mesa-dri, fonts-league-spartan")
include(CPack)
