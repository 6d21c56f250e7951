# `cpack -G DEB` in the build folder makes deedhold_<version>_<arch>.deb. Configure with
# -DCMAKE_BUILD_TYPE=Release -DDEEDHOLD_PROGRAM_DIR=games for a package to hand out.
set(CPACK_PACKAGE_NAME deedhold)
set(CPACK_PACKAGE_VENDOR "Deedhold developers")
set(CPACK_PACKAGE_CONTACT "Deedhold developers <developers@deedhold.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "property-trading board game for two to eight players")
set(CPACK_PACKAGE_DESCRIPTION [=[Two to eight people share one computer and take turns at it: they roll
the dice, move round a ring of forty spaces, buy streets, railroads and
utilities, collect rent, mortgage to raise cash, bid in timed auctions from
one keyboard, and play until one player is left.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt run-time libraries come from the libraries the program links (dpkg-shlibdeps);
# the platform and picture plugins it loads at run time ship in libqt6gui6 with them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# What every Debian package carries besides the program: the copyright, the package's
# change log and a manual page, the last two compressed as Debian expects. The copyright
# and the change log are the package's own (component "debian"): an install into a prefix
# of one's choice leaves them out and keeps the manual page.
function(deedhold_install_gzipped source destination)
  get_filename_component(name ${source} NAME)
  set(gzipped ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${gzipped}
    COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/${source} > ${gzipped}
    DEPENDS ${source} VERBATIM)
  add_custom_target(${name}_gz ALL DEPENDS ${gzipped})
  install(FILES ${gzipped} DESTINATION ${destination} ${ARGN})
endfunction()

install(FILES copyright DESTINATION share/doc/deedhold COMPONENT debian EXCLUDE_FROM_ALL)
deedhold_install_gzipped(changelog.Debian share/doc/deedhold COMPONENT debian EXCLUDE_FROM_ALL)
deedhold_install_gzipped(deedhold.6 share/man/man6)
# The package holds everything a prefix install does, and the "debian" component besides.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Deedhold;ALL;/" "${CMAKE_BINARY_DIR};Deedhold;debian;/")

include(CPack)
