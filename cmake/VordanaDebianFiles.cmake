# Run by CPack after it has installed the files into its staging folder and
# before it packs them: adds what only a Debian package carries, the
# machine-readable copyright file and the package's changelog, beside the
# README and LICENSE in the documents folder.

set(doc "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME}")
if(NOT IS_DIRECTORY "${doc}")
  message(FATAL_ERROR "no documents folder at ${doc}")
endif()

# The licence text after its copyright line, indented as the format wants,
# with empty lines written as a dot.
file(STRINGS "${CPACK_VORDANA_SOURCE_DIR}/LICENSE" licence_lines)
set(licence "")
set(in_text FALSE)
foreach(line IN LISTS licence_lines)
  if(in_text)
    if(line STREQUAL "")
      string(APPEND licence " .\n")
    else()
      string(APPEND licence " ${line}\n")
    endif()
  elseif(line MATCHES "^Copyright")
    set(in_text TRUE)
  endif()
endforeach()
string(REGEX REPLACE "^ \\.\n" "" licence "${licence}")

file(WRITE "${doc}/copyright"
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${CPACK_PACKAGE_NAME}
Upstream-Contact: ${CPACK_DEBIAN_PACKAGE_MAINTAINER}
Source: ${CPACK_DEBIAN_PACKAGE_HOMEPAGE}

Files: *
Copyright: 2026 The vordana developers
License: Expat
${licence}")

file(WRITE "${doc}/changelog.Debian"
"${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}) unstable; urgency=medium

  * Package built with CPack from the project's own build.

 -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  Tue, 15 Dec 2026 12:00:00 +0000
")
execute_process(COMMAND gzip -9 -n -f "${doc}/changelog.Debian" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${doc}/changelog.Debian")
endif()
