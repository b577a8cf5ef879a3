# LibreOffice's SDK, for the spreadsheet plug-in and for the tests and benchmarks
# that talk to an office over a connection of their own.
option(MG_WITH_LIBREOFFICE "Spreadsheet export through LibreOffice Calc, when its SDK is found" ON)
set(MG_LIBREOFFICE_DIR /usr/lib/libreoffice
    CACHE PATH "LibreOffice installation holding program/ and sdk/")

set(have_uno FALSE)
if(MG_WITH_LIBREOFFICE)
  find_program(MG_CPPUMAKER cppumaker HINTS ${MG_LIBREOFFICE_DIR}/sdk/bin)
  find_path(MG_UNO_INCLUDE_DIR cppuhelper/bootstrap.hxx PATH_SUFFIXES libreoffice)
  find_file(MG_UNO_TYPES_RDB types.rdb HINTS ${MG_LIBREOFFICE_DIR}/program NO_DEFAULT_PATH)
  find_file(MG_UNO_OFFAPI_RDB offapi.rdb HINTS ${MG_LIBREOFFICE_DIR}/program/types NO_DEFAULT_PATH)
  set(uno_libs)
  foreach(lib uno_cppuhelpergcc3 uno_cppu uno_salhelpergcc3 uno_sal)
    find_library(MG_LIB_${lib} ${lib} HINTS ${MG_LIBREOFFICE_DIR}/sdk/lib)
    list(APPEND uno_libs ${MG_LIB_${lib}})
  endforeach()
  if(MG_CPPUMAKER
     AND MG_UNO_INCLUDE_DIR
     AND MG_UNO_TYPES_RDB
     AND MG_UNO_OFFAPI_RDB
     AND NOT uno_libs MATCHES "NOTFOUND")
    set(have_uno TRUE)
  endif()
endif()

if(have_uno)
  message(STATUS "Spreadsheet export: LibreOffice Calc over UNO")
  get_filename_component(program_dir ${MG_UNO_TYPES_RDB} DIRECTORY)

  # The C++ UNO base: headers, the gcc3 bridge's defines, the runtime
  # libraries. The office's libraries find each other only through the
  # program folder (the distribution's links to them elsewhere break their
  # own search path), so whatever links them looks for them there first:
  # test and benchmark programs through an rpath (mg_uno_sdk), the plug-in
  # through its own (see calc/CMakeLists.txt).
  add_library(mg_uno_base INTERFACE)
  target_include_directories(mg_uno_base SYSTEM INTERFACE ${MG_UNO_INCLUDE_DIR})
  target_compile_definitions(mg_uno_base INTERFACE LINUX UNX CPPU_ENV=gcc3
                                                   MG_LIBREOFFICE_PROGRAM_DIR="${program_dir}")
  target_link_libraries(mg_uno_base INTERFACE ${uno_libs})
  target_link_options(mg_uno_base INTERFACE "LINKER:-rpath-link,${program_dir}")
  # Remote objects are proxies whose virtual tables the UNO bridge builds at
  # run time; UBSan's vptr check cannot recognise them, so code calling them
  # goes without that one check.
  if(MG_SANITIZE)
    target_compile_options(mg_uno_base INTERFACE -fno-sanitize=vptr)
  endif()
  add_library(mg_uno_sdk INTERFACE)
  target_link_libraries(mg_uno_sdk INTERFACE mg_uno_base)
  target_link_options(mg_uno_sdk INTERFACE "LINKER:-rpath,${program_dir}")

  # mg_uno_headers(<target> [PLUGIN] <type>...): generates the C++ headers of
  # just these UNO types (and what they depend on) for one target, at build
  # time, and links the target with UNO (a PLUGIN without the rpath).
  function(mg_uno_headers target)
    cmake_parse_arguments(ARG "PLUGIN" "" "" ${ARGN})
    set(rdbs ${MG_UNO_TYPES_RDB} ${MG_UNO_OFFAPI_RDB})
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}.uno)
    set(type_args)
    foreach(type ${ARG_UNPARSED_ARGUMENTS})
      list(APPEND type_args -T${type})
    endforeach()
    add_custom_command(
      OUTPUT ${out}/generated.stamp
      COMMAND ${MG_CPPUMAKER} -Gc -O${out} ${type_args} ${rdbs}
      COMMAND ${CMAKE_COMMAND} -E touch ${out}/generated.stamp
      DEPENDS ${rdbs}
      COMMENT "Generating the UNO headers of ${target}"
      VERBATIM)
    add_custom_target(${target}_uno_headers DEPENDS ${out}/generated.stamp)
    add_dependencies(${target} ${target}_uno_headers)
    target_include_directories(${target} SYSTEM PRIVATE ${out})
    if(ARG_PLUGIN)
      target_link_libraries(${target} PRIVATE mg_uno_base)
    else()
      target_link_libraries(${target} PRIVATE mg_uno_sdk)
    endif()
  endfunction()
else()
  message(STATUS "Spreadsheet export: no LibreOffice SDK, the export reports that it cannot "
                 "create the spreadsheet application")
endif()
