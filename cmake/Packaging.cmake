# SPDX-License-Identifier: MIT
# What an installation puts down, following the freedesktop and Debian
# conventions, and the Debian package made of it (tools/package).
set(KOLVI_APP_ID io.github.kolvi.Kolvi)

install(TARGETS kolvi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/${KOLVI_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/${KOLVI_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES resources/icons/hicolor/${size}x${size}/apps/${KOLVI_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Manual pages and changelogs are kept compressed (gzip -n: the same bytes on
# every build).
set(KOLVI_PACKAGING_DIR ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${KOLVI_PACKAGING_DIR})
foreach(compressed docs/kolvi.1 packaging/changelog)
    get_filename_component(name ${compressed} NAME)
    execute_process(COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/${compressed}
                    OUTPUT_FILE ${KOLVI_PACKAGING_DIR}/${name}.gz COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${compressed})
endforeach()
install(FILES ${KOLVI_PACKAGING_DIR}/kolvi.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${KOLVI_PACKAGING_DIR}/changelog.gz packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kolvi)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kolvi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_CONTACT "The kolvi developers <kolvi@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links, with their versions, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no library link shows: the X11 platform plugin that shows the windows;
# and what a user wants: Qt's own Japanese texts, a Japanese face, and a
# program to open the user guide with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-ipafont-gothic | fonts-noto-cjk, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack indents the lines after the summary itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "colour picker and screen ruler for designers and developers
kolvi picks colours from a colour field or from anywhere on the screen,
reads and types them as #RRGGBB, RRGGBB or 0x00BBGGRR and copies them with
one key. It keeps favourites, tries a text colour on a background with its
WCAG contrast ratio, and measures things on the screen in pixels with an
L-shaped ruler. It starts instantly, lives in the notification area and
speaks English and Japanese.")
include(CPack)
