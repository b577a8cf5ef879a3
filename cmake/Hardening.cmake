# Debian's hardening for the programs and the plug-in, as its own packages
# get it: the stack protector, _FORTIFY_SOURCE, read-only relocations and
# binding at start-up (BIND_NOW), from dpkg-buildflags with every hardening
# feature on. The release and CI presets switch it on; the package test
# checks the result with hardening-check.
if(NOT MG_HARDENING)
  return()
endif()
find_program(MG_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT MG_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "MG_HARDENING needs dpkg-buildflags (package dpkg-dev)")
endif()
# Run from the source folder, so that the prefix map it adds makes the
# recorded source paths relative to it, as in a Debian build.
function(mg_buildflags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${MG_DPKG_BUILDFLAGS}
            --get ${kind} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()
mg_buildflags(CPPFLAGS cppflags)
mg_buildflags(CXXFLAGS cxxflags)
mg_buildflags(LDFLAGS ldflags)
# The build type keeps its own optimisation and debugging options.
list(FILTER cxxflags EXCLUDE REGEX "^-O[0-9s]?$|^-g$")
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
message(STATUS "Hardening: ${cppflags} ${cxxflags} ${ldflags}")
