# What the desktop finds the app by, installed where every desktop looks: the desktop entry
# (named after the application id, which is also the app's name on the session bus), the
# metainfo software centres show, the MIME types of RAW formats the shared database lacks, and
# the icon at every size of the hicolor theme, drawn from the SVG at build time.
set(BOREALITH_APP_ID app.borealith.Borealith)
set(BOREALITH_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/resources/desktop)
install(FILES ${BOREALITH_DESKTOP_DIR}/${BOREALITH_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BOREALITH_DESKTOP_DIR}/${BOREALITH_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${BOREALITH_DESKTOP_DIR}/${BOREALITH_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${BOREALITH_DESKTOP_DIR}/borealith.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${BOREALITH_APP_ID}.svg)

find_program(BOREALITH_RSVG_CONVERT rsvg-convert REQUIRED)
set(icons)
foreach(size 16 22 24 32 48 64 128 256 512)
  set(folder ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps)
  set(icon ${folder}/${BOREALITH_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${BOREALITH_RSVG_CONVERT} --width ${size} --height ${size} --output ${icon} ${BOREALITH_DESKTOP_DIR}/borealith.svg
    DEPENDS ${BOREALITH_DESKTOP_DIR}/borealith.svg
    COMMENT "Drawing the ${size} px icon"
    VERBATIM)
  list(APPEND icons ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(borealith_icons ALL DEPENDS ${icons})
