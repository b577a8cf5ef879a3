# What the tests of the program in real windows need, found at configure time
# so that a missing piece fails here rather than as a test that cannot start
# (scripts/install-deps.sh installs them all). They run on a virtual display
# (MG_ON_DISPLAY) with an accessibility bus of their own (MG_WITH_A11Y), and
# find the controls over AT-SPI by accessible name with Python's gi bindings.
foreach(tool xvfb-run xdotool xclip xprop xwininfo dbus-run-session dbus-send)
  string(MAKE_C_IDENTIFIER "MG_${tool}" var)
  string(TOUPPER "${var}" var)
  find_program(${var} ${tool} REQUIRED)
endforeach()
find_file(
  MG_A11Y_BUS_SERVICE org.a11y.Bus.service
  PATHS ${CMAKE_SYSTEM_PREFIX_PATH}
  PATH_SUFFIXES share/dbus-1/services
  NO_DEFAULT_PATH REQUIRED
  DOC "the accessibility bus's D-Bus service (at-spi2-core)")
# The system's Python: the gi bindings are Debian packages, which a Python of
# pyenv or a virtual environment does not see.
find_program(MG_A11Y_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH
             DOC "a Python with the gi module and the Atspi typelib")
set(check "import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi")
execute_process(COMMAND ${MG_A11Y_PYTHON} -c "${check}" RESULT_VARIABLE a11y_python_works
                OUTPUT_QUIET ERROR_VARIABLE a11y_python_error)
if(NOT a11y_python_works EQUAL 0)
  message(
    FATAL_ERROR
      "${MG_A11Y_PYTHON} cannot drive AT-SPI (python3-gi, gir1.2-atspi-2.0): ${a11y_python_error}")
endif()
set(MG_ON_DISPLAY ${CMAKE_CURRENT_LIST_DIR}/on_display.sh)
set(MG_WITH_A11Y ${CMAKE_CURRENT_LIST_DIR}/with_a11y.sh)
