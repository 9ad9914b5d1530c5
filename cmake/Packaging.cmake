# The Debian package (scripts/package.sh): what the build installs, with the catalogue entry, the
# manual pages and the package's own documents, as quillory_<version>_<arch>.deb. The version is
# project()'s, the same the version window shows.

set(QUILLORY_APP_ID io.github.quillory.Quillory)
set(QUILLORY_PACKAGE_MAINTAINER "Quillory developers <quillory@users.noreply.github.com>"
    CACHE STRING "Maintainer field of the Debian package")
set(QUILLORY_HOMEPAGE "https://github.com/quillory/quillory" CACHE STRING "Homepage field of the Debian package")

set(packaging_source ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_build ${CMAKE_BINARY_DIR}/packaging)

# Debian wants manual pages and the changelog compressed, at the highest level and without a time
# stamp, so the same sources give the same package.
find_program(QUILLORY_GZIP gzip REQUIRED)
set(compressed)
set(man_pages quillory.1 quillory-data.1 pixomat.1)
foreach(page IN LISTS man_pages)
  add_custom_command(OUTPUT ${packaging_build}/man/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_build}/man
    COMMAND ${QUILLORY_GZIP} -9nc ${packaging_source}/man/${page} > ${packaging_build}/man/${page}.gz
    DEPENDS ${packaging_source}/man/${page}
    VERBATIM)
  list(APPEND compressed ${packaging_build}/man/${page}.gz)
  install(FILES ${packaging_build}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_command(OUTPUT ${packaging_build}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_build}
  COMMAND ${QUILLORY_GZIP} -9nc ${packaging_source}/changelog > ${packaging_build}/changelog.gz
  DEPENDS ${packaging_source}/changelog
  VERBATIM)
list(APPEND compressed ${packaging_build}/changelog.gz)
add_custom_target(packaging_files ALL DEPENDS ${compressed})

install(FILES ${packaging_source}/${QUILLORY_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging_source}/copyright ${packaging_build}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillory)
install(FILES ${packaging_source}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME quillory)

# The changelog's newest entry names the package's version; a release is bumped in both.
file(STRINGS ${packaging_source}/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^quillory \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with \"${changelog_head}\", not version ${PROJECT_VERSION}")
endif()

# Folders made by the install are 755 whatever the umask of whoever builds the package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillory)
set(CPACK_PACKAGE_VENDOR "Quillory")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tarot and rune readings with a journal")
# Debian shows the description as it is written: lines under 80 characters, "." for an empty line.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Quillory lays out tarot and rune spreads step by step on the table: it"
  "shuffles the deck, lets you cut it, draws the cards, turns them face up"
  "and shows what each card means. 26 spreads come with it, and a designer"
  "makes new ones in its 250 slots."
  "."
  "Every reading is kept in a journal with its question, notes and a picture"
  "of the table, to search, count and export as HTML, PDF or CSV. Readings"
  "with your own deck, a card of the day and illustrated decks in the open"
  "tarot deck format are supported."
  "."
  "The interface is Japanese. The data files are code page 932 text, so data"
  "made by the Windows program reads and writes back unchanged.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUILLORY_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUILLORY_HOMEPAGE}")
# Not games: Debian keeps those binaries in /usr/games, and the data tools belong on every PATH.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps names the libraries the program and its helpers link; these are loaded by name at
# run time instead: the journal's SQLite driver, the Japanese fonts the table's texts are set in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, fonts-ipafont-gothic, fonts-ipafont-mincho")
# WebP faces of illustrated decks; a Wayland session without XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins, qt6-wayland")

include(CPack)
