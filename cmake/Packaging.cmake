# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian package of the installed program: `cpack -G DEB` in a configured build directory.
set(CPACK_PACKAGE_NAME kelmora)
set(CPACK_PACKAGE_VENDOR "The Kelmora developers")
set(CPACK_PACKAGE_CONTACT "The Kelmora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Card puzzle: pair hearts with spades into perfect squares")
set(CPACK_PACKAGE_DESCRIPTION
    "Kelmora shows the thirteen spades and the thirteen hearts of a deck. Drag each heart onto a
different spade so that every pair adds up to a perfect square.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Kelmora developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
find_program(KELMORA_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(KELMORA_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    # What Debian 12's Qt 6.4 build of the program links against.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libc6 (>= 2.34), libstdc++6 (>= 12), libgcc-s1, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4)")
endif()

set(CPACK_GENERATOR DEB)
include(CPack)
