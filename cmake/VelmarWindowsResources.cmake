# SPDX-License-Identifier: MIT
# velmar_windows_resources(TARGET DESCRIPTION text [INTERNAL_NAME name] [ICON file.ico]
#                          [UTF8_CODE_PAGE])
#
# Gives a Windows program its version record, its application manifest and, with ICON, its
# icon, all from the program's one identity (the top-level CMakeLists.txt). The record's
# internal name is INTERNAL_NAME, or else the file's name without .exe. UTF8_CODE_PAGE makes
# UTF-8 the program's ANSI code page on the Windows versions that know the setting.
function(velmar_windows_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "UTF8_CODE_PAGE" "DESCRIPTION;INTERNAL_NAME;ICON" "")
    set(VELMAR_RC_DESCRIPTION "${arg_DESCRIPTION}")
    get_target_property(stem ${target} OUTPUT_NAME)
    if(NOT stem)
        set(stem ${target})
    endif()
    set(VELMAR_RC_INTERNAL_NAME ${stem})
    if(arg_INTERNAL_NAME)
        set(VELMAR_RC_INTERNAL_NAME "${arg_INTERNAL_NAME}")
    endif()
    set(VELMAR_RC_FILE_NAME ${stem}${CMAKE_EXECUTABLE_SUFFIX})
    set(VELMAR_RC_ASSEMBLY ${VELMAR_APP_ID}.${stem})
    set(VELMAR_RC_ICON "")
    if(arg_ICON)
        set(VELMAR_RC_ICON "IDI_ICON1 ICON \"${arg_ICON}\"")
    endif()
    set(VELMAR_RC_EXTRA_SETTINGS "")
    if(arg_UTF8_CODE_PAGE)
        set(VELMAR_RC_EXTRA_SETTINGS "\n      <activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">UTF-8</activeCodePage>")
    endif()

    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
    set(VELMAR_RC_MANIFEST ${dir}/${stem}.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest.in ${VELMAR_RC_MANIFEST} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${dir}/${stem}.rc @ONLY)
    target_sources(${target} PRIVATE ${dir}/${stem}.rc)
    # windres reads the manifest and the icon; a change to either builds the resources again.
    set_property(SOURCE ${dir}/${stem}.rc APPEND PROPERTY OBJECT_DEPENDS
        ${VELMAR_RC_MANIFEST} ${arg_ICON})
endfunction()
