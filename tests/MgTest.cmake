# mg_add_qtest(<name> SOURCES <files...> LIBS <targets...> [GUI])
# Builds one Qt Test executable and registers it with ctest. GUI tests run on
# the offscreen platform; every test gets its own temporary HOME and
# configuration folder so none ever touches the real user's settings.
function(mg_add_qtest name)
  # GUI marks a test that shows widgets; all tests run offscreen.
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  # Test support is named by its folder too: #include "support/Fixture.h".
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set(env
      "QT_QPA_PLATFORM=offscreen" "XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}.home/config"
      "HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}.home" "ASAN_OPTIONS=detect_leaks=1"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
endfunction()
