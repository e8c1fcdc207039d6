# `make package`: a Debian package of what `cmake --install` installs, under /usr. The libraries
# the program links are found from the binary itself (dpkg-shlibdeps); what it only opens at run
# time is named here: Qt's X11 platform, without which no window opens (libqt6gui6 only
# recommends it), the fonts its texts and templates resolve to (src/framemodel/FontAliases.cpp)
# and, recommended, Qt's own dialogs in the chosen language and the MIME database the RAW types
# join. Qt's Wayland platform is left out: without it the app runs through XWayland, where the
# window manager frames its windows in their own light or dark look.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME borealith)
set(CPACK_PACKAGE_VENDOR Borealith)
set(CPACK_PACKAGE_CONTACT "Borealith <support@borealith.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Put frames around your photographs")
set(CPACK_PACKAGE_DESCRIPTION
    "Borealith adds folders of photos (JPEG, HEIC, PNG, TIFF and camera RAW files) to a library,
shows them in a grid, on a free canvas or on an endless wall, and frames any photo or selection
with one of 29 templates, exporting framed copies as JPEG, PNG, HEIC or TIFF. Source photos are
only ever read.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://borealith.app)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-noto-cjk, fonts-noto-core, fonts-dejavu-core, fonts-dseg, fonts-inter, fonts-quicksand, fonts-motoya-l-maruberi, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, shared-mime-info")
include(CPack)
