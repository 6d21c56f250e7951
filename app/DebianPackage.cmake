# `cpack -G DEB` in the build folder makes deedhold_<version>_<arch>.deb. Build with
# -DCMAKE_BUILD_TYPE=Release for a package to hand out.
set(CPACK_PACKAGE_NAME deedhold)
set(CPACK_PACKAGE_VENDOR "Deedhold developers")
set(CPACK_PACKAGE_CONTACT "Deedhold developers <developers@deedhold.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "property-trading board game for two to eight players")
set(CPACK_PACKAGE_DESCRIPTION
    "Two to eight people share one computer and take turns at it: they roll the dice, move\n"
    "round a ring of forty spaces, buy streets, railroads and utilities, collect rent,\n"
    "mortgage to raise cash, bid in timed auctions from one keyboard, and play until one\n"
    "player is left.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt run-time libraries come from the libraries the program links (dpkg-shlibdeps);
# the platform and picture plugins it loads at run time ship in libqt6gui6 with them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
