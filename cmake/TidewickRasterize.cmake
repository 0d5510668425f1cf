# tidewick_rasterize_svg(SVG <file> OUT <file> WIDTH <w> HEIGHT <h> [CUT_BACKDROP])
#
# Adds a build rule that draws the SVG into a raster of WIDTH x HEIGHT pixels with the game's own
# painting code (tools/rasterize_svg), on Qt's offscreen platform so no display is needed: a PNG,
# or the game's own raster file when OUT ends in ".raster". It is rebuilt whenever the SVG or the
# rasteriser changes. As with any add_custom_command output, list OUT among the sources of a
# target in the same directory (a resource file, an install rule's custom target) so that
# something builds it. Relative paths are taken from the current source directory for SVG and the
# current binary directory for OUT.

# Qt wants a private runtime folder even offscreen; one in the build tree keeps it quiet.
set(TIDEWICK_RASTERIZE_RUNTIME_DIR ${PROJECT_BINARY_DIR}/rasterize-runtime)
file(MAKE_DIRECTORY ${TIDEWICK_RASTERIZE_RUNTIME_DIR})
file(CHMOD ${TIDEWICK_RASTERIZE_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE
     OWNER_EXECUTE)

function(tidewick_rasterize_svg)
    cmake_parse_arguments(PARSE_ARGV 0 ARG "CUT_BACKDROP" "SVG;OUT;WIDTH;HEIGHT" "")
    foreach(_required SVG OUT WIDTH HEIGHT)
        if(NOT ARG_${_required})
            message(FATAL_ERROR "tidewick_rasterize_svg: ${_required} is missing")
        endif()
    endforeach()
    if(ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "tidewick_rasterize_svg: unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
    endif()
    get_filename_component(_svg ${ARG_SVG} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(_out ${ARG_OUT} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
    get_filename_component(_out_dir ${_out} DIRECTORY)
    set(_options "")
    if(ARG_CUT_BACKDROP)
        set(_options --cut-backdrop)
    endif()
    file(RELATIVE_PATH _shown ${PROJECT_BINARY_DIR} ${_out})
    add_custom_command(OUTPUT ${_out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_out_dir}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                XDG_RUNTIME_DIR=${TIDEWICK_RASTERIZE_RUNTIME_DIR}
                $<TARGET_FILE:tidewick-rasterize-svg> ${_options} ${_svg} ${_out}
                ${ARG_WIDTH} ${ARG_HEIGHT}
        DEPENDS ${_svg} tidewick-rasterize-svg
        COMMENT "Rasterising ${_shown}"
        VERBATIM)
endfunction()
