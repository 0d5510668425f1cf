# Install rules shared by the programs that ship with the game. Each desktop program calls them
# with its own reverse-DNS id, so a second program installs the same way as the first.

include(GNUInstallDirs)

# Debian keeps games in /usr/games, where GNUInstallDirs says bin.
set(TIDEWICK_INSTALL_BINDIR games CACHE PATH "Where the programs the player runs are installed")

# Directories are made 0755 whatever the umask of whoever installs or packages.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

find_program(TIDEWICK_GZIP gzip REQUIRED)

set(TIDEWICK_ICON_SIZES 16 22 24 32 48 64 128 256)

# tidewick_install_man_pages(<page>.<section>.in ...)
# Fills in the version and date, compresses the page with gzip -9n (no name or time stamp, so the
# same page always gives the same bytes) and installs it in its section's folder.
function(tidewick_install_man_pages)
    foreach(_template IN LISTS ARGN)
        get_filename_component(_page ${_template} NAME_WLE)
        string(REGEX MATCH "[0-9]$" _section ${_page})
        set(_configured ${CMAKE_CURRENT_BINARY_DIR}/man/${_page})
        configure_file(${_template} ${_configured} @ONLY)
        add_custom_command(OUTPUT ${_configured}.gz
            COMMAND ${TIDEWICK_GZIP} -9nkf ${_configured}
            DEPENDS ${_configured}
            COMMENT "Compressing manual page ${_page}"
            VERBATIM)
        add_custom_target(man_${_page} ALL DEPENDS ${_configured}.gz)
        install(FILES ${_configured}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${_section})
    endforeach()
endfunction()

# tidewick_install_desktop_entry(<id>)
# Installs <id>.desktop and <id>.metainfo.xml, filled in from the templates of the same names
# with .in appended in the current source folder.
function(tidewick_install_desktop_entry id)
    foreach(_kind desktop metainfo.xml)
        configure_file(${id}.${_kind}.in ${CMAKE_CURRENT_BINARY_DIR}/${id}.${_kind} @ONLY)
    endforeach()
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${id}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${id}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endfunction()

# tidewick_install_icon(<id> <svg>)
# Installs the SVG as the scalable icon <id> of the hicolor theme, and PNGs of it drawn at build
# time at every size of TIDEWICK_ICON_SIZES, for desktops that want pixels.
function(tidewick_install_icon id svg)
    set(_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    install(FILES ${svg} DESTINATION ${_theme}/scalable/apps RENAME ${id}.svg)
    set(_pngs "")
    foreach(_size IN LISTS TIDEWICK_ICON_SIZES)
        set(_png ${CMAKE_CURRENT_BINARY_DIR}/icons/${_size}x${_size}/${id}.png)
        tidewick_rasterize_svg(SVG ${svg} OUT ${_png} WIDTH ${_size} HEIGHT ${_size})
        install(FILES ${_png} DESTINATION ${_theme}/${_size}x${_size}/apps)
        list(APPEND _pngs ${_png})
    endforeach()
    add_custom_target(icons_${id} ALL DEPENDS ${_pngs})
endfunction()
