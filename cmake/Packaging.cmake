# SPDX-License-Identifier: GPL-3.0-or-later
# Debian packages made by CPack from the install rules (scripts/package.sh): tessellon-join, the
# command line, which needs no desktop library, and tessellon, the window, which recommends it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessellon)
set(CPACK_PACKAGE_VENDOR Corvane)
set(CPACK_PACKAGE_CONTACT "Corvane <tessellon@corvane.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL tessellon-join tessellon)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies as dpkg-shlibdeps finds them in the stripped programs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_TESSELLON-JOIN_PACKAGE_NAME tessellon-join)
set(CPACK_DEBIAN_TESSELLON-JOIN_PACKAGE_DEPENDS lame)
string(JOIN "\n" CPACK_COMPONENT_TESSELLON-JOIN_DESCRIPTION
    "join MP3 files into one without re-encoding them, on the command line"
    "tessellon-join joins MP3 files into one by copying their MPEG audio frames,"
    "with a start and an end time for each input and a new ID3v2.4 tag. Inputs of"
    "another bitrate or sample rate are re-encoded with lame. It needs no desktop.")

set(CPACK_DEBIAN_TESSELLON_PACKAGE_NAME tessellon)
# The window runs lame for its conversions itself; it never runs tessellon-join, which it names
# where there is no graphical session, so that is a recommendation.
set(CPACK_DEBIAN_TESSELLON_PACKAGE_DEPENDS lame)
# Qt's Wayland platform, xdg-open behind "open with the system's player", and Qt's own
# translations (the buttons of standard dialogs) beside the program's.
set(CPACK_DEBIAN_TESSELLON_PACKAGE_RECOMMENDS
    "tessellon-join (= ${PROJECT_VERSION}), qt6-wayland, xdg-utils, qt6-translations-l10n")
string(JOIN "\n" CPACK_COMPONENT_TESSELLON_DESCRIPTION
    "join MP3 files into one without re-encoding them, in a window"
    "Tessellon collects MP3 files into a track list, where they are ordered,"
    "checked, trimmed and previewed, and joins them into one file with a tag of"
    "its own by copying their MPEG audio frames.")

# The copyright file and changelog of each package; only packages install them.
set(DEBIAN_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${DEBIAN_CHANGELOG}
    COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/debian/changelog > ${DEBIAN_CHANGELOG}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog)
add_custom_target(debian-changelog ALL DEPENDS ${DEBIAN_CHANGELOG})
foreach(component tessellon-join tessellon)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${DEBIAN_CHANGELOG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${component}
        COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

# What dh_strip removes besides, and CMake's strip leaves: the compilers' .comment notes.
foreach(entry tessellon-join=${CMAKE_INSTALL_BINDIR}/tessellon-join
        tessellon-join=${JOIN_MODULE_DESTINATION}/$<TARGET_FILE_NAME:tessellon-join-module>
        tessellon=${CMAKE_INSTALL_BINDIR}/tessellon)
    string(REPLACE "=" ";" entry ${entry})
    list(GET entry 0 component)
    list(GET entry 1 path)
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${path}\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT ${component})
endforeach()

include(CPack)
