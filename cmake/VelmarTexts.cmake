# SPDX-License-Identifier: MIT
# Texts in English and in each language of VELMAR_LANGUAGES, and the forms in which the desktop
# entry, the AppStream metainfo and the Windows installer carry them. i18n/packaging.cmake
# holds the texts.

# velmar_text(ID en "English" de "Deutsch" ...): every language of VELMAR_LANGUAGES must be
# there, so that a new language without all of its texts stops the configuration.
function(velmar_text id)
    set(languages en ${VELMAR_LANGUAGES})
    set(given "")
    # ARGVn, not ARGN: a text may hold semicolons (the desktop entry's keywords).
    math(EXPR last "${ARGC} - 2")
    foreach(i RANGE 1 ${last} 2)
        math(EXPR j "${i} + 1")
        set(language "${ARGV${i}}")
        set(text "${ARGV${j}}")
        if(NOT language IN_LIST languages)
            message(FATAL_ERROR "i18n/packaging.cmake: ${id} in ${language}, which VELMAR_LANGUAGES does not list")
        endif()
        # Each form below takes the text as it stands: nothing in it may need escaping.
        if(text MATCHES "[<>&\"$\\\\\n]")
            message(FATAL_ERROR "i18n/packaging.cmake: ${id} in ${language} holds a character that needs escaping: ${text}")
        endif()
        set(VELMAR_TEXT_${id}_${language} "${text}" PARENT_SCOPE)
        list(APPEND given ${language})
    endforeach()
    foreach(language IN LISTS languages)
        if(NOT language IN_LIST given)
            message(FATAL_ERROR "i18n/packaging.cmake: ${id} has no ${language} text; add it")
        endif()
    endforeach()
endfunction()

# Desktop entry lines: KEY=English, then KEY[de]=Deutsch for each language.
function(velmar_desktop_lines out key id)
    set(lines "${key}=${VELMAR_TEXT_${id}_en}")
    foreach(language IN LISTS VELMAR_LANGUAGES)
        string(APPEND lines "\n${key}[${language}]=${VELMAR_TEXT_${id}_${language}}")
    endforeach()
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# AppStream elements: <tag>English</tag>, then <tag xml:lang="de">Deutsch</tag> for each
# language, each on a line of its own with the given indent.
function(velmar_metainfo_elements out tag id indent)
    set(lines "${indent}<${tag}>${VELMAR_TEXT_${id}_en}</${tag}>")
    foreach(language IN LISTS VELMAR_LANGUAGES)
        string(APPEND lines "\n${indent}<${tag} xml:lang=\"${language}\">${VELMAR_TEXT_${id}_${language}}</${tag}>")
    endforeach()
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# NSIS's name for each language's file of stock texts (Contrib/Language files).
set(VELMAR_NSIS_LANGUAGE_en English)
set(VELMAR_NSIS_LANGUAGE_de German)
set(VELMAR_NSIS_LANGUAGE_es Spanish)
set(VELMAR_NSIS_LANGUAGE_fr French)
set(VELMAR_NSIS_LANGUAGE_it Italian)
set(VELMAR_NSIS_LANGUAGE_ja Japanese)
set(VELMAR_NSIS_LANGUAGE_pt_BR PortugueseBR)

# An NSIS include that loads the stock texts of English (the installer's fallback, so first)
# and of each language, and defines each given text in each: LangString VELMAR_ID ${LANG_X}.
function(velmar_nsis_language_file path)
    set(content "; The installer's languages and its own texts in each, written by CMake from i18n/packaging.cmake.\n")
    foreach(language IN ITEMS en ${VELMAR_LANGUAGES})
        if(NOT VELMAR_NSIS_LANGUAGE_${language})
            message(FATAL_ERROR "cmake/VelmarTexts.cmake: no NSIS language for ${language}")
        endif()
        string(APPEND content "!insertmacro MUI_LANGUAGE \"${VELMAR_NSIS_LANGUAGE_${language}}\"\n")
    endforeach()
    foreach(id IN LISTS ARGN)
        foreach(language IN ITEMS en ${VELMAR_LANGUAGES})
            string(TOUPPER "${VELMAR_NSIS_LANGUAGE_${language}}" name)
            string(APPEND content "LangString VELMAR_${id} \${LANG_${name}} \"${VELMAR_TEXT_${id}_${language}}\"\n")
        endforeach()
    endforeach()
    file(CONFIGURE OUTPUT ${path} CONTENT "@content@" @ONLY)
endfunction()
