# A Debian package of the installed program: `cpack -G DEB` in the build
# folder. The libraries the executable links are turned into dependencies by
# dpkg-shlibdeps; what it loads at run time without linking it (the X11
# platform plugin and the fonts it draws with) is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trideni)
set(CPACK_PACKAGE_VENDOR "${TRIDENI_COPYRIGHT_HOLDER}")
set(CPACK_PACKAGE_CONTACT "${TRIDENI_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program that shows how numbers are sorted by size")
set(CPACK_PACKAGE_DESCRIPTION
    "A Czech teaching program that explains one sorting algorithm in three views
at once: a flowchart of the algorithm, the matching procedure listing and a
column of value cells holding the numbers being sorted. It builds the
flowchart block by block, walks through the listing line by line and sorts
random numbers in an animated run, showing every transfer of a value.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TRIDENI_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time: the X11 platform plugin, Qt's own Czech texts (context
# menus, dialog buttons) and the fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-wine, fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
