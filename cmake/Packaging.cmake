# Installation rules and the Debian package (cmake --build build --target package).
# Installed, the program is bin/velmora, its pictures are in share/velmora, and the package
# writes the installation settings to /etc/velmora once, at installation.
include(GNUInstallDirs)

set(VELMORA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/velmora)
set(VELMORA_SYSTEM_SETTINGS_DIR /etc/velmora)
set(VELMORA_HELPER_DIR ${CMAKE_INSTALL_LIBEXECDIR}/velmora)
set(VELMORA_ICON_SIZES 16 24 32 48 64 128 256)

# The program finds its pictures relative to its own executable, so an unpacked package
# (dpkg -x) works wherever it lies.
file(RELATIVE_PATH data_from_bin /${CMAKE_INSTALL_BINDIR} /${VELMORA_DATA_DIR})
target_compile_definitions(velmora_platform PRIVATE
  VELMORA_SHARED_DATA_FROM_BIN="${data_from_bin}"
  VELMORA_SYSTEM_SETTINGS_DIR="${VELMORA_SYSTEM_SETTINGS_DIR}")

install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${asset_files} DESTINATION ${VELMORA_DATA_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/velmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora)
foreach(size IN LISTS VELMORA_ICON_SIZES)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/icons/velmora-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME velmora.png)
endforeach()
install(PROGRAMS ${CMAKE_SOURCE_DIR}/scripts/write-install-settings.sh DESTINATION ${VELMORA_HELPER_DIR})

# The maintainer scripts: postinst writes the settings, postrm removes them on purge only.
set(VELMORA_PACKAGE_PREFIX /usr)
set(VELMORA_INSTALLED_HELPER ${VELMORA_PACKAGE_PREFIX}/${VELMORA_HELPER_DIR}/write-install-settings.sh)
foreach(script postinst postrm)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/${script}.in ${CMAKE_BINARY_DIR}/packaging/${script} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${VELMORA_PACKAGE_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Velmora volunteers <velmora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "organise church dinner groups, season by season")
set(CPACK_PACKAGE_DESCRIPTION "Velmora keeps the member families, kids, seasons and sponsors of a church (or
any other sponsor), forms random dinner groups that keep families who dined together
recently apart, and prints rosters, name tags, a sign-up sheet and one handout per group
as PDF files. All data stays on the computer, in the Velmora folder of each user's
Documents folder.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the reports embed Liberation Sans (the newer set,
# which also has the Vietnamese letters, when installed) and take the letters it lacks from
# the Noto and WenQuanYi fonts, printing uses lp and opening a report uses the desktop's viewer.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client, xdg-utils, fonts-liberation2, fonts-noto-core, fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/packaging/postinst ${CMAKE_BINARY_DIR}/packaging/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
