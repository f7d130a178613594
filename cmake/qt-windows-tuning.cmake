# SPDX-License-Identifier: MIT
# Read by Qt's own build when scripts/build-windows.sh builds Qt for Windows
# (CMAKE_PROJECT_QtBase_INCLUDE); it changes how Qt is compiled, not what Qt is. Once Qt has
# defined all its targets:
# - the parts that neither velmar.exe nor velmar-cli.exe carries are compiled without
#   optimisation, in half the time: Qt Test and the offscreen platform, which only the test
#   suites link, and the minimal platform and framebuffer helpers, which nothing links on
#   Windows;
# - a target of a handful of files goes without a precompiled header, which there costs more
#   to build than it saves.
function(velmar_targets_below directory result)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        velmar_targets_below(${subdirectory} more)
        list(APPEND targets ${more})
    endforeach()
    set(${result} ${targets} PARENT_SCOPE)
endfunction()

function(velmar_tune_qt_build)
    foreach(target IN ITEMS Test QOffscreenIntegrationPlugin QMinimalIntegrationPlugin
                            FbSupportPrivate DeviceDiscoverySupportPrivate)
        if(TARGET ${target})
            target_compile_options(${target} PRIVATE -O0)
        endif()
    endforeach()
    velmar_targets_below(${CMAKE_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        get_target_property(sources ${target} SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.(c|cc|cpp)$")
        list(LENGTH sources count)
        if(count LESS 8)
            set_target_properties(${target} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON)
        endif()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL velmar_tune_qt_build)
