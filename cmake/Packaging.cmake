# The licence and the changes go with every install; `cmake --build BUILD --target package` makes
# the Debian package calsheet_VERSION_ARCH.deb of the same install.
set(CALSHEET_MAINTAINER "The calsheet authors <maintainers@calsheet.invalid>"
    CACHE STRING "Who answers for the package: a name and a mail address")

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
# A package whose version has no Debian revision must carry its changes in the Debian changelog
# format, as changelog.gz.
set(changelog_gz ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${changelog_gz}
  COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DOUTPUT=${changelog_gz}
          "-DMAINTAINER=${CALSHEET_MAINTAINER}" -DGZIP=${GZIP}
          -P ${PROJECT_SOURCE_DIR}/cmake/debian_changelog.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/cmake/debian_changelog.cmake
          ${PROJECT_SOURCE_DIR}/cmake/debian_changelog.awk
  COMMENT "Writing the Debian changelog"
  VERBATIM)
add_custom_target(calsheet-changelog ALL DEPENDS ${changelog_gz})
install(FILES ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME calsheet)
set(CPACK_PACKAGE_VENDOR "The calsheet authors")
set(CPACK_PACKAGE_CONTACT "${CALSHEET_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-month calendar pictures over a pasted background")
set(CPACK_PACKAGE_DESCRIPTION
    "calsheet draws a one-month calendar picture of 101 x 96 pixels over a
background picture that you paste from the clipboard, and copies the result
back. Sundays and holidays are red, Saturdays blue or red, with optional white
halos so that the numbers stay readable on any picture. The holiday list
starts with the national holidays of Japan, equinox days included, and takes
your own.

calsheet-render draws the same sheets into PNG or BMP files, without a
display, and lists the holidays as text, CSV, JSON or an iCalendar file
for calendar programs.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The holiday names are Japanese; without a font for them the holiday list shows boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-ipafont-gothic)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
