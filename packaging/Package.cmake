# The Debian package (cpack -G DEB, or the 'package' target).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marrowgate)
set(CPACK_PACKAGE_VENDOR Varnholt)
set(CPACK_PACKAGE_CONTACT "Marrowgate maintainers <${MG_SUPPORT_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Loan repayment calculator: EMI, end date and schedule")
# Debian wants the extended description in lines of at most 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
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
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Installed programs carry no debugging symbols.
set(CPACK_STRIP_FILES ON)
# Beyond the libraries: the platform plugins, a metric-compatible "Arial".
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# The browser for the occasional home-page visit.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-calc, xdg-utils")
include(CPack)
