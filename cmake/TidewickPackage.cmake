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
# The libraries the programs link come from dpkg-shlibdeps; the X11 platform plugin comes with
# them, in libqt6gui6. What is opened by name is listed by hand: the fonts the windows ask for,
# and Qt's SVG image and icon plugins (libqt6svg6), which draw the desktop's icon theme in the
# save dialog and the message boxes now that the game's own pictures are rasterised at build
# time and nothing links Qt SVG; and OpenAL Soft (libopenal1), which the game's sound thread
# loads by name after the splash screen rather than link it before. The Wayland platform plugin
# is recommended, as the game also runs through XWayland.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-urw-base35, libqt6svg6, libopenal1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack's strip keeps the compiler's .comment and .note sections; Debian's own tools drop them.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/TidewickStripNotes.cmake)

include(CPack)
