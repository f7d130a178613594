# SPDX-License-Identifier: MIT
# Hardening for release builds on ELF platforms, as Debian builds its own packages: checked
# buffer sizes in the C library's string and memory functions, stack protectors, and a
# relocation table that is read-only once the program has started.
#
# Like the sanitizer flags, these go on the whole tree: every target compiled here is ours.
# The sanitizer and fuzzing builds leave them out, since AddressSanitizer replaces the very
# functions that _FORTIFY_SOURCE wraps.

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND UNIX AND NOT APPLE
   AND NOT VELMAR_SANITIZE AND NOT VELMAR_FUZZ)
    set(velmar_release_config "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
    # _FORTIFY_SOURCE is undefined first: some compilers define their own level already.
    add_compile_options(
        "$<${velmar_release_config}:-U_FORTIFY_SOURCE>"
        "$<${velmar_release_config}:-D_FORTIFY_SOURCE=2>"
        "$<${velmar_release_config}:-fstack-protector-strong>")
    add_link_options("$<${velmar_release_config}:LINKER:-z,relro,-z,now>")
endif()
