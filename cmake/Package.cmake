# The Debian package: cmake --build build --target package (or scripts/package). A system-wide
# install under /usr, which the package manager updates.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvelo)
set(CPACK_PACKAGE_VENDOR Tarvelo)
set(CPACK_PACKAGE_CONTACT "Tarvelo <support@tarvelo.example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop client of a computer retailer")
set(CPACK_PACKAGE_DESCRIPTION "Look up the current prices of PC components, notebooks and phones in a local
copy of the retailer's price database, price a PC build with member-level
markups, read the retailer's announcements and chat in its chat rooms.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tarvelo.example.com/)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so no library dependency names them: the windowing plugins, the libraries
# of the modules carried inside the program file (HTTP transfers, the web pages), more picture
# formats for the announcements, and a font with Chinese glyphs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libcurl4, libqt6webenginewidgets6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins, fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL program system_launcher desktop package_docs)
include(CPack)
