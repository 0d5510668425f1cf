# Debian's hardening flags, taken from dpkg-buildflags as a Debian package build would take them:
# stack protector, fortified libc calls, format-string checks, read-only relocations bound at
# start. The optimisation and debug flags it also gives are left to the build type.
find_program(TIDEWICK_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT TIDEWICK_DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags (package dpkg-dev) not found: building without hardening")
    return()
endif()

function(_tidewick_buildflags kind out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${TIDEWICK_DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(_flags UNIX_COMMAND "${_flags}")
    list(FILTER _flags EXCLUDE REGEX "^-(O.*|g.*)$")
    set(${out} ${_flags} PARENT_SCOPE)
endfunction()

_tidewick_buildflags(CPPFLAGS _cppflags)
_tidewick_buildflags(CXXFLAGS _cxxflags)
_tidewick_buildflags(LDFLAGS _ldflags)
# _FORTIFY_SOURCE only works with optimisation and warns without it.
add_compile_options(${_cxxflags} "$<$<NOT:$<CONFIG:Debug>>:${_cppflags}>")
add_link_options(${_ldflags})
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
message(STATUS "Hardening: ${_cppflags} ${_cxxflags} ${_ldflags}")
