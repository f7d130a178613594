# SPDX-License-Identifier: MIT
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
