# Installs the program as a desktop application: the executable, its menu
# entry, its icon in the hicolor theme, its AppStream metainfo, the manual
# page in English and in Czech, and the copyright and changelog files a
# Debian package carries.
include(GNUInstallDirs)

set(TRIDENI_APP_ID cz.trideni.Trideni)
# Who answers for the package and where the project lives: set them for a
# package that is published (README, "Packaging"). The defaults name the
# project and give no address of their own.
set(TRIDENI_MAINTAINER "Trideni developers"
    CACHE STRING "Maintainer of the Debian package, as \"Name <e-mail>\"")
set(TRIDENI_HOMEPAGE "" CACHE STRING "Web address of the project's home page; empty for none")
set(TRIDENI_SCREENSHOT_URL ""
    CACHE STRING "Web address of docs/screenshot.png where the project is published; empty for none")
set(TRIDENI_COPYRIGHT_HOLDER "The trideni developers")
set(TRIDENI_ICON_SIZES 16 22 24 32 48 64 128 256)

set(data ${PROJECT_SOURCE_DIR}/data)
set(generated ${PROJECT_BINARY_DIR}/data)

# Full RELRO: every symbol is bound at start-up, then the GOT is read-only.
target_link_options(trideni PRIVATE LINKER:-z,relro LINKER:-z,now)
install(TARGETS trideni RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${data}/${TRIDENI_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The metainfo points only at addresses that were given.
set(TRIDENI_METAINFO_HOMEPAGE "")
if(TRIDENI_HOMEPAGE)
  set(TRIDENI_METAINFO_HOMEPAGE "  <url type=\"homepage\">${TRIDENI_HOMEPAGE}</url>\n\n")
endif()
set(TRIDENI_METAINFO_SCREENSHOTS "")
if(TRIDENI_SCREENSHOT_URL)
  string(CONCAT TRIDENI_METAINFO_SCREENSHOTS
         "  <screenshots>\n"
         "    <screenshot type=\"default\">\n"
         "      <caption>The animated run with the flowchart, the listing and the value cells</caption>\n"
         "      <caption xml:lang=\"cs\">Animovaný výpočet s vývojovým diagramem, programem a buňkami hodnot</caption>\n"
         "      <image>${TRIDENI_SCREENSHOT_URL}</image>\n"
         "    </screenshot>\n"
         "  </screenshots>\n\n")
endif()
configure_file(${data}/${TRIDENI_APP_ID}.metainfo.xml.in ${generated}/${TRIDENI_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${generated}/${TRIDENI_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The PNG icons are rendered from the same drawing the window uses at run
# time, so the theme's icon and the window's icon cannot drift apart.
add_executable(trideni_render_icon ${PROJECT_SOURCE_DIR}/tools/render-icon/RenderIcon.cpp
                                   ${PROJECT_SOURCE_DIR}/src/app/AppIcon.cpp)
target_include_directories(trideni_render_icon PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(trideni_render_icon PRIVATE Qt6::Gui)
set(icon_files)
foreach(size IN LISTS TRIDENI_ICON_SIZES)
  list(APPEND icon_files ${generated}/icons/${size}x${size}/apps/trideni.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
                   COMMAND trideni_render_icon ${generated}/icons ${TRIDENI_ICON_SIZES}
                   DEPENDS trideni_render_icon
                   COMMENT "Rendering the application icon")

configure_file(${data}/copyright.in ${generated}/copyright @ONLY)
configure_file(${data}/changelog.in ${generated}/changelog @ONLY)
set(compressed_docs)
foreach(source ${generated}/changelog ${data}/trideni.1 ${data}/trideni.cs.1)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${generated}/${name}.gz
                     COMMAND ${CMAKE_COMMAND} -DINPUT=${source} -DOUTPUT=${generated}/${name}.gz
                             -P ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake
                     DEPENDS ${source} ${PROJECT_SOURCE_DIR}/cmake/Gzip.cmake)
  list(APPEND compressed_docs ${generated}/${name}.gz)
endforeach()
add_custom_target(trideni_data ALL DEPENDS ${icon_files} ${compressed_docs})

install(DIRECTORY ${generated}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${data}/icons/trideni.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${generated}/trideni.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${generated}/trideni.cs.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/cs/man1
        RENAME trideni.1.gz)
install(FILES ${generated}/copyright ${generated}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
