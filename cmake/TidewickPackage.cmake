# The Debian package, built with `cpack -G DEB` in the build folder. It installs under /usr, with
# the programs in /usr/games (TIDEWICK_INSTALL_BINDIR) and the game's own files as the install
# rules in packaging/ lay them out.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TIDEWICK_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Brackenfold)
set(CPACK_PACKAGE_CONTACT "Brackenfold <tidewick2002@brackenfold.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "friendly cricket matches between twenty national sides")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack puts the summary on the Description line itself; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A desktop cricket game for one player, or two sharing a keyboard: friendly
matches between twenty national sides at twelve seaside venues, five players a
side, innings of at most 80 balls, one ball for every press of Next Ball.
A commentary ticker plays out every ball, worm charts compare the innings, and
six all-time records carry over from one game to the next.
.
The package also holds tidewick-sim, which plays watched matches without a
window, exactly as the game would.")
# The libraries the programs link come from dpkg-shlibdeps. Those also carry what the game opens
# by name: Qt's SVG image and icon plugins are in libqt6svg6, the X11 platform plugin in
# libqt6gui6. The fonts the windows ask for by name are listed by hand, and the Wayland platform
# plugin is recommended, as the game also runs through XWayland.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-urw-base35")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack's strip keeps the compiler's .comment and .note sections; Debian's own tools drop them.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/TidewickStripNotes.cmake)

include(CPack)
