# SPDX-License-Identifier: MIT
# Run by CPack after it packs. velmar-cli is linked with the C library's static archive, so
# the package carries code built from another source package; Debian names that source in a
# Built-Using field, which CPack cannot write. This adds it to each package made.
if(NOT CPACK_VELMAR_BUILT_USING)
    return()
endif()
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    set(tree "${deb}.contents")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb --raw-extract "${deb}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
    file(READ "${tree}/DEBIAN/control" control)
    string(STRIP "${control}" control)
    file(WRITE "${tree}/DEBIAN/control" "${control}\nBuilt-Using: ${CPACK_VELMAR_BUILT_USING}\n")
    execute_process(COMMAND dpkg-deb --root-owner-group --build "${tree}" "${deb}"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${tree}")
endforeach()
