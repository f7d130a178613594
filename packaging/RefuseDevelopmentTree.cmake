# SPDX-License-Identifier: MIT
# Run by CPack before it packs: stops when the build tree was made for development.
if(CPACK_VELMAR_DEVELOPMENT_OPTIONS)
    string(REPLACE ";" ", " options "${CPACK_VELMAR_DEVELOPMENT_OPTIONS}")
    message(FATAL_ERROR
        "This build tree is for development (${options} on) and makes no package. "
        "Build the package in a release tree of its own: cmake --workflow --preset deb --fresh")
endif()
