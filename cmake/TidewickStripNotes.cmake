# Run by CPack on the staged package before it is packed: removes the .comment and .note
# sections from every ELF file, as Debian's dh_strip does, so the binaries carry only what runs.
find_program(_strip NAMES strip REQUIRED)
file(GLOB_RECURSE _files LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(_file IN LISTS _files)
    file(READ ${_file} _magic LIMIT 4 HEX)
    if(_magic STREQUAL "7f454c46")
        execute_process(COMMAND ${_strip} --remove-section=.comment --remove-section=.note
                                ${_file} COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
