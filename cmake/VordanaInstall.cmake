# Installation and the Debian package.
#
# `cmake --install <build> [--prefix P]` puts the programs, the desktop entry,
# the icons, the AppStream metadata, the manual pages, the documents and the
# sample dictionary in the usual places under P (GNUInstallDirs);
# `cpack -G DEB` in the build folder makes a .deb of the same files whose
# dependencies dpkg-shlibdeps reads from the programs.
#
# Included from the top CMakeLists.txt. The programs are installed once
# every folder has been read, so a program added in a later folder
# (vordana-import) is found wherever its add_subdirectory() stands.

include(GNUInstallDirs)

set(VORDANA_HOMEPAGE "https://vordana.example.org/" CACHE STRING
    "The project's home page, named in the AppStream metadata and the package; ends with a slash")
set(VORDANA_MAINTAINER "The vordana developers <vordana@example.org>" CACHE STRING
    "The Maintainer field of the Debian package")

find_program(VORDANA_RSVG_CONVERT rsvg-convert)
if(NOT VORDANA_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert draws the desktop icons; install the Debian package librsvg2-bin")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(VORDANA_GZIP gzip REQUIRED)

set(dist_source "${PROJECT_SOURCE_DIR}/dist")
set(dist_build "${PROJECT_BINARY_DIR}/dist")
file(MAKE_DIRECTORY "${dist_build}/icons" "${dist_build}/man")

# The icons: the 16-pixel one is the window icon's own picture, drawn pixel
# by pixel by tools/make_icon.py, as a drawing scaled to 16 pixels blurs;
# the larger ones are the scalable drawing rendered at their size.
set(icon_outputs)
add_custom_command(
  OUTPUT "${dist_build}/icons/16/vordana.png"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${dist_build}/icons/16"
  COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/tools/make_icon.py" --png "${dist_build}/icons/16/vordana.png"
  DEPENDS "${PROJECT_SOURCE_DIR}/tools/make_icon.py"
  COMMENT "Drawing the 16-pixel icon"
  VERBATIM)
list(APPEND icon_outputs "${dist_build}/icons/16/vordana.png")
foreach(size 32 48 64 128 256)
  add_custom_command(
    OUTPUT "${dist_build}/icons/${size}/vordana.png"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${dist_build}/icons/${size}"
    COMMAND "${VORDANA_RSVG_CONVERT}" --width ${size} --height ${size} --output "${dist_build}/icons/${size}/vordana.png"
            "${dist_source}/icons/vordana.svg"
    DEPENDS "${dist_source}/icons/vordana.svg"
    COMMENT "Rendering the ${size}-pixel icon"
    VERBATIM)
  list(APPEND icon_outputs "${dist_build}/icons/${size}/vordana.png")
endforeach()

# Manual pages go compressed, as Debian's policy wants them; man reads
# them either way. -n keeps the date out, so the same page gives the same
# file.
set(man_outputs)
foreach(page vordana.1 vordana-import.1)
  if(EXISTS "${dist_source}/man/${page}")
    add_custom_command(
      OUTPUT "${dist_build}/man/${page}.gz"
      COMMAND sh -c "\"$0\" -9 -n -c \"$1\" > \"$2\"" "${VORDANA_GZIP}" "${dist_source}/man/${page}"
              "${dist_build}/man/${page}.gz"
      DEPENDS "${dist_source}/man/${page}"
      COMMENT "Compressing the manual page ${page}"
      VERBATIM)
    list(APPEND man_outputs "${dist_build}/man/${page}.gz")
  endif()
endforeach()

configure_file("${dist_source}/vordana.metainfo.xml.in" "${dist_build}/vordana.metainfo.xml" @ONLY)

add_custom_target(vordana_dist ALL DEPENDS ${icon_outputs} ${man_outputs})

install(FILES "${dist_source}/vordana.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${dist_build}/vordana.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
foreach(size 16 32 48 64 128 256)
  install(FILES "${dist_build}/icons/${size}/vordana.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${dist_source}/icons/vordana.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES ${man_outputs} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${PROJECT_SOURCE_DIR}/README.md" "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(FILES "${PROJECT_SOURCE_DIR}/examples/dict.cfg" "${PROJECT_SOURCE_DIR}/examples/en-ro.txt"
              "${PROJECT_SOURCE_DIR}/examples/ro-en.txt"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/vordana/examples")

function(vordana_install_programs)
  foreach(program vordana vordana-import)
    if(TARGET ${program})
      install(TARGETS ${program} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL vordana_install_programs)

# The Debian package.
set(CPACK_PACKAGE_NAME vordana)
set(CPACK_PACKAGE_VENDOR "The vordana developers")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "look up words in a bilingual dictionary")
# The synopsis comes from the summary above, this is the text under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"vordana shows a dictionary of two languages in one window: every headword
of the chosen direction in alphabetical order, two buttons to choose the
direction, and the translations of the selected word, one per line.
.
A dictionary is a pair of plain text files, one per direction, and a small
configuration file naming them. Both files are read into memory at start,
so looking up a word is instant even in dictionaries of a million words.
A small English-Romanian sample comes with the package.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VORDANA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VORDANA_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian 12's desktop session is Wayland; without Qt's plugin for it the
# program still runs, through XWayland. Typing finds dictionary forms with
# Hunspell's dictionary of the language shown: those of the languages most
# FreeDict pairs hold are recommended, any other hunspell-* is used too.
# Apertium's analysers, which know the irregular forms, are suggested, and
# so are the fonts of the scripts FreeDict's pairs are written in beyond
# Latin, Greek and Cyrillic (DejaVu, which Qt's platform plugin pulls in,
# has those): Noto's core fonts (Arabic, Hebrew, Devanagari and the rest)
# and its CJK fonts (Chinese and Japanese).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, hunspell-en-us, hunspell-de-de, hunspell-fr, hunspell-es, hunspell-it, hunspell-pt-pt, hunspell-nl, hunspell-ru, hunspell-pl, hunspell-sv")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS
    "apertium-eng-spa, apertium-spa-ita, apertium-rus-ukr, fonts-noto-core, fonts-noto-cjk")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
# Files only a Debian package carries: its copyright and changelog.
set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/VordanaDebianFiles.cmake")
set(CPACK_VORDANA_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
include(CPack)
