# SPDX-License-Identifier: MIT
# Instrumentation for the sanitizer and fuzzing builds.
#
# The flags go on the whole directory tree rather than on each target: every target we compile
# is ours (third-party code comes prebuilt from Debian), and a target added later must not be
# able to slip out of the instrumented build by forgetting a call.

if(VELMAR_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR
        "VELMAR_FUZZ needs clang, which provides libFuzzer; this compiler is "
        "${CMAKE_CXX_COMPILER_ID}. Configure with -DCMAKE_CXX_COMPILER=clang++ "
        "or use the preset: cmake --preset fuzz")
endif()

if(VELMAR_SANITIZE)
    # No recovery: the first report fails the test that caused it.
    set(velmar_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${velmar_sanitize_flags})
    add_link_options(${velmar_sanitize_flags})
    # GCC warns in its manual that sanitizers give false -Wmaybe-uninitialized reports (as in
    # libstdc++'s <regex>); the normal build keeps the warning.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Wno-maybe-uninitialized)
    endif()

    # Reports name functions and lines when the sanitizers find llvm-symbolizer: the one beside
    # the compiler (clang's own), else the first on the PATH. ctest hands it to every test.
    get_filename_component(velmar_compiler_dir "${CMAKE_CXX_COMPILER}" REALPATH)
    get_filename_component(velmar_compiler_dir "${velmar_compiler_dir}" DIRECTORY)
    find_program(VELMAR_LLVM_SYMBOLIZER llvm-symbolizer HINTS "${velmar_compiler_dir}")
    if(VELMAR_LLVM_SYMBOLIZER)
        file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/symbolizer.cmake"
             CONTENT "set(ENV{ASAN_SYMBOLIZER_PATH} \"@VELMAR_LLVM_SYMBOLIZER@\")\n" @ONLY)
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${PROJECT_BINARY_DIR}/symbolizer.cmake")
    endif()
endif()

if(VELMAR_FUZZ)
    # Coverage feedback for libFuzzer in every library a fuzz target links; only the fuzz
    # targets themselves link libFuzzer's main (see fuzz/CMakeLists.txt).
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
