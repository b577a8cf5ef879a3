# The Debian package (cpack -G DEB, or the 'package' target).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marrowgate)
set(CPACK_PACKAGE_VENDOR Varnholt)
set(CPACK_PACKAGE_CONTACT "Marrowgate maintainers <${MG_SUPPORT_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Loan repayment calculator: EMI, end date and schedule")
set(CPACK_PACKAGE_DESCRIPTION "Marrowgate computes a loan's equated monthly instalment, its end date and a month-by-month repayment schedule, which it copies, saves as aligned text or opens in a spreadsheet.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY marrowgate)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the programs link become dependencies; the spreadsheet
# plug-in's UNO libraries do not (the package recommends them): with
# dpkg-shlibdeps over every file of the package they would, so it reads the
# two programs alone, at cpack time (PackageDepends.cmake).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/PackageDepends.cmake CONTENT [[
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
endif()
]])
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/PackageDepends.cmake)
# Beyond the libraries: the platform plugins, a metric-compatible "Arial".
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-calc")
include(CPack)
