# The Debian package (cpack -G DEB, or the 'package' target).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marrowgate)
set(CPACK_PACKAGE_VENDOR Varnholt)
set(CPACK_PACKAGE_CONTACT "${MG_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Loan repayment calculator: EMI, end date and schedule")
# Debian wants the extended description in lines of at most 80 columns.
string(
  JOIN
  "\n"
  CPACK_PACKAGE_DESCRIPTION
  "Marrowgate computes a loan's equated monthly instalment (EMI), its end date"
  "and a month-by-month repayment schedule with a totals row, which it copies,"
  "saves as aligned text or opens in a LibreOffice Calc spreadsheet."
  ""
  "The package also holds marrowgate-schedule, which prints the same schedule"
  "on the command line as aligned text, CSV or JSON, for scripts.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY marrowgate)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the programs link become dependencies; the spreadsheet
# plug-in's UNO libraries do not (the package recommends them): with
# dpkg-shlibdeps over every file of the package they would, so it reads the
# two programs alone, at cpack time (PackageDepends.cmake).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
# libxlsxwriter, which the programs load when they first write a workbook, is
# added as the package that holds it.
set(depends_script "set(xlsxwriter_file \"${MG_XLSXWRITER_FILE}\")\n")
string(
  APPEND
  depends_script
  [[
if(CPACK_GENERATOR STREQUAL "DEB")
  set(scratch "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/shlibdeps")
  file(MAKE_DIRECTORY "${scratch}/debian")
  file(WRITE "${scratch}/debian/control" "")
  execute_process(
    COMMAND dpkg-shlibdeps -O "$<TARGET_FILE:marrowgate>" "$<TARGET_FILE:marrowgate-schedule>"
    WORKING_DIRECTORY "${scratch}" RESULT_VARIABLE result OUTPUT_VARIABLE found ERROR_VARIABLE why)
  file(REMOVE_RECURSE "${scratch}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-shlibdeps failed: ${why}")
  endif()
  string(REGEX REPLACE "^.*Depends=" "" found "${found}")
  string(STRIP "${found}" found)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${found}")
  execute_process(COMMAND dpkg-query -S "${xlsxwriter_file}" RESULT_VARIABLE result
                  OUTPUT_VARIABLE owner ERROR_VARIABLE why)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "no package holds ${xlsxwriter_file}: ${why}")
  endif()
  string(REGEX REPLACE "[:,].*$" "" owner "${owner}")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${owner}")
endif()
]])
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/PackageDepends.cmake CONTENT "${depends_script}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/PackageDepends.cmake)
# Installed programs carry no debugging symbols.
set(CPACK_STRIP_FILES ON)
# Beyond the libraries: the platform plugins, a metric-compatible "Arial".
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# The spreadsheet export's office and the UNO libraries its plug-in loads; the
# browser for the occasional home-page visit; Qt's own translations (its
# dialogs in the user's language) and its Wayland platform.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libreoffice-calc, libuno-cppu3 (>= 4.4.0~alpha), libuno-cppuhelpergcc3-3 (>= 1.4.0), libuno-sal3 (>= 1.4.0), uno-libs-private, xdg-utils, qt6-translations-l10n, qt6-wayland"
)
include(CPack)
