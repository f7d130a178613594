# SPDX-License-Identifier: MIT
# Writes the Debian changelog of the package from CHANGELOG.md, compressed as Debian wants it.
#   cmake -DCHANGELOG=CHANGELOG.md -DOUTPUT=changelog -DPACKAGE=velmar -DMAINTAINER="A <a@b>"
#         -DGZIP=/usr/bin/gzip -P DebianChangelog.cmake
# Each "## VERSION - YYYY-MM-DD" heading starts an entry; its "- " items become "  * " items and
# their continuation lines are indented to match.

# Debian's date line wants the weekday; Zeller's congruence, 0 = Saturday.
function(weekday year month day out)
    if(month LESS 3)
        math(EXPR month "${month} + 12")
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR k "${year} % 100")
    math(EXPR j "${year} / 100")
    math(EXPR h "(${day} + (13 * (${month} + 1)) / 5 + ${k} + ${k} / 4 + ${j} / 4 + 5 * ${j}) % 7")
    set(names Sat Sun Mon Tue Wed Thu Fri)
    list(GET names ${h} name)
    set(${out} ${name} PARENT_SCOPE)
endfunction()

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

file(STRINGS ${CHANGELOG} lines ENCODING UTF-8)
set(text "")
set(trailer "")
foreach(line IN LISTS lines)
    if(line MATCHES "^## ([0-9][0-9.]*) - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        set(version ${CMAKE_MATCH_1})
        set(year ${CMAKE_MATCH_2})
        math(EXPR month "${CMAKE_MATCH_3}")
        math(EXPR day "${CMAKE_MATCH_4}")
        weekday(${year} ${month} ${day} dayName)
        math(EXPR monthIndex "${month} - 1")
        list(GET months ${monthIndex} monthName)
        string(APPEND text "${trailer}${PACKAGE} (${version}) unstable; urgency=medium\n\n")
        set(trailer "\n -- ${MAINTAINER}  ${dayName}, ${CMAKE_MATCH_4} ${monthName} ${year} 00:00:00 +0000\n\n")
    elseif(NOT version)
        continue()
    elseif(line MATCHES "^- (.*)")
        string(APPEND text "  * ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  +(.*)")
        string(APPEND text "    ${CMAKE_MATCH_1}\n")
    elseif(NOT line STREQUAL "")
        message(FATAL_ERROR "${CHANGELOG}: not an item or its continuation: ${line}")
    endif()
endforeach()
if(NOT version)
    message(FATAL_ERROR "${CHANGELOG}: no \"## VERSION - YYYY-MM-DD\" entry")
endif()
string(REGEX REPLACE "\n\n$" "\n" trailer "${trailer}")
file(WRITE ${OUTPUT} "${text}${trailer}")
# -n: no name or time stamp in the header, so that the package builds the same each time.
execute_process(COMMAND ${GZIP} -9nf ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
