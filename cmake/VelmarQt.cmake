# SPDX-License-Identifier: MIT
# Included right after qt_standard_project_setup().
#
# That setup gives installed programs a RUNPATH of $ORIGIN and $ORIGIN/../lib, for a Qt shipped
# beside them, and CMake pads the build tree's RUNPATH with empty entries to make room for it,
# so that the program would look for Qt and the C++ runtime in the current directory first.
# Ours use the Qt they were built with: an installed program gets a RUNPATH only to a Qt
# outside the system's library directories, and a program in the build tree the same.
set(CMAKE_INSTALL_RPATH "")
set(CMAKE_INSTALL_RPATH_USE_LINK_PATH ON)

# Settings for the project's Qt targets: every text literal says how it becomes a QString,
# and every connection names its receiver.
function(velmar_qt_defaults target)
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_FROM_ASCII
        QT_NO_CAST_TO_ASCII
        QT_NO_CAST_FROM_BYTEARRAY
        QT_NO_CONTEXTLESS_CONNECT
        QT_NO_URL_CAST_FROM_STRING)
    velmar_set_warnings(${target})
endfunction()
