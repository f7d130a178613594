# SPDX-License-Identifier: MIT
# Included by the top-level CMakeLists.txt after the program's identity: the other forms in
# which files state it, derived here rather than typed again.

# "0.5": the version as the window shows it, plain decimal numbers.
set(VELMAR_VERSION_SHORT "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
# "0.05": the version strings of the Windows version records, the minor version in two digits.
if(PROJECT_VERSION_MINOR LESS 10)
    set(VELMAR_VERSION_RECORD "${PROJECT_VERSION_MAJOR}.0${PROJECT_VERSION_MINOR}")
else()
    set(VELMAR_VERSION_RECORD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
endif()

# The one-line description as a sentence starts it (desktop entry, AppStream, installers);
# Debian's synopsis and the manual pages' NAME lines take it as it is written.
string(SUBSTRING "${PROJECT_DESCRIPTION}" 0 1 first)
string(SUBSTRING "${PROJECT_DESCRIPTION}" 1 -1 rest)
string(TOUPPER "${first}" first)
set(VELMAR_SUMMARY "${first}${rest}")

set(VELMAR_MAINTAINER "${VELMAR_MAKER} <${VELMAR_CONTACT}>")

# LICENSE is a title, the copyright line and the licence's body, apart by blank lines:
# VELMAR_COPYRIGHT is the line's year and holder, VELMAR_LICENSE_TEXT the body.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
if(NOT license MATCHES "^([^\n]*)\n\nCopyright \\(c\\) ([^\n]*)\n\n(.*[^\n])\n*$")
    message(FATAL_ERROR "LICENSE: expected a title, a copyright line and the licence")
endif()
set(VELMAR_LICENSE_NAME ${CMAKE_MATCH_1})
set(VELMAR_COPYRIGHT ${CMAKE_MATCH_2})
set(VELMAR_LICENSE_TEXT "${CMAKE_MATCH_3}")

# The release date is the one in CHANGELOG.md's heading for this version, "## 0.5.0 -
# 2026-12-12"; a version without its heading stops the configuration.
set(changelog ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} heading ENCODING UTF-8
    REGEX "^## ${PROJECT_VERSION} - [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
if(NOT heading MATCHES "- (([0-9]+)-([0-9]+)-[0-9]+)$")
    message(FATAL_ERROR "CHANGELOG.md has no \"## ${PROJECT_VERSION} - YYYY-MM-DD\" heading "
        "for this version")
endif()
set(VELMAR_RELEASE_DATE ${CMAKE_MATCH_1})
set(months January February March April May June July August September October November December)
math(EXPR month "${CMAKE_MATCH_3} - 1")
list(GET months ${month} month)
# "December 2026": the manual pages' date.
set(VELMAR_RELEASE_MONTH "${month} ${CMAKE_MATCH_2}")

# The same for the scripts that work on a build (scripts/build-windows.sh and the package
# checks): a file of shell assignments that they source.
set(script "# The program's identity, written by CMake from the top-level CMakeLists.txt.\n")
foreach(var IN ITEMS PROJECT_VERSION VELMAR_VERSION_SHORT VELMAR_VERSION_RECORD VELMAR_RELEASE_DATE
        PROJECT_DESCRIPTION VELMAR_SUMMARY VELMAR_NAME VELMAR_TITLE VELMAR_MAKER VELMAR_MAINTAINER
        VELMAR_MAKER_DOMAIN VELMAR_APP_ID VELMAR_WEB_ADDRESS VELMAR_HOMEPAGE VELMAR_CONTACT VELMAR_COPYRIGHT)
    if("${${var}}" MATCHES "'")
        message(FATAL_ERROR "${var} may not hold a single quote: ${${var}}")
    endif()
    string(APPEND script "${var}='${${var}}'\n")
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/identity.sh CONTENT "@script@" @ONLY)
unset(script)
unset(license)
unset(first)
unset(rest)
unset(changelog)
unset(heading)
unset(months)
unset(month)
