# Helpers that keep the layering rules of the project in one place.

# quendel_core_library(<area> SOURCES ... LIBS ...)
# A core library of an area: Qt Core and friends, never Qt Widgets. Linking Widgets, directly
# or through a dependency, fails the configure step.
function(quendel_core_library area)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;RESOURCES" ${ARGN})
    set(target quendel_${area})
    add_library(${target} STATIC ${ARG_SOURCES} ${ARG_RESOURCES})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
    set_target_properties(${target} PROPERTIES QUENDEL_CORE ON)
    set_property(GLOBAL APPEND PROPERTY QUENDEL_CORE_TARGETS ${target})
endfunction()

# quendel_ui_library(<area> SOURCES ... LIBS ...)
# The windows of an area: they link Widgets and the area's core. They build on the shared window
# kit of common/ui and never on another area's windows, which they open through the Navigator:
# linking or including another area's ui fails the configure step.
function(quendel_ui_library area)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;RESOURCES" ${ARGN})
    set(target quendel_${area}_ui)
    foreach(lib IN LISTS ARG_LIBS)
        if(lib MATCHES "_ui$" AND NOT lib STREQUAL "quendel_common_ui")
            message(FATAL_ERROR "${target} must not link ${lib}: windows of two areas meet only in common/ui")
        endif()
    endforeach()
    foreach(source IN LISTS ARG_SOURCES)
        file(STRINGS "${CMAKE_CURRENT_SOURCE_DIR}/${source}" includes REGEX "^#include \"[a-z_]+/ui/")
        foreach(line IN LISTS includes)
            string(REGEX MATCH "\"([a-z_]+)/ui/" found "${line}")
            set(included_area "${CMAKE_MATCH_1}")
            if(NOT included_area STREQUAL area AND NOT included_area STREQUAL "common")
                message(FATAL_ERROR "${source} of ${target} includes ${included_area}/ui: windows of two areas meet only in common/ui")
            endif()
        endforeach()
    endforeach()
    add_library(${target} STATIC ${ARG_SOURCES} ${ARG_RESOURCES})
    target_link_libraries(${target} PUBLIC Qt6::Widgets ${ARG_LIBS})
endfunction()

# Called once at the end of the top-level list file: no core library may reach Qt Widgets.
function(quendel_check_core_libraries)
    get_property(cores GLOBAL PROPERTY QUENDEL_CORE_TARGETS)
    foreach(target IN LISTS cores)
        set(pending ${target})
        set(seen "")
        while(pending)
            list(POP_FRONT pending current)
            if(current IN_LIST seen OR NOT TARGET ${current})
                continue()
            endif()
            list(APPEND seen ${current})
            if(current STREQUAL "Qt6::Widgets" OR current MATCHES "_ui$")
                message(FATAL_ERROR "${target} is a core library and must not link ${current}")
            endif()
            get_target_property(deps ${current} INTERFACE_LINK_LIBRARIES)
            if(deps)
                list(APPEND pending ${deps})
            endif()
        endwhile()
    endforeach()
endfunction()

# quendel_test(<name> SOURCES ... LIBS ...)
# One Qt Test executable run by ctest, always on the offscreen platform, each in a folder of its
# own so that the program folder of one test never meets another's.
function(quendel_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test quendel_testsupport ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUENDEL_SOURCE_DIR=${CMAKE_SOURCE_DIR};QUENDEL_BINARY_DIR=${CMAKE_BINARY_DIR}"
        LABELS "${ARG_LABELS}"
        TIMEOUT 600)
endfunction()

# quendel_test_on_x_server(<name> <test executable> [<test function> ...])
# Runs a test executable built by quendel_test once more on a real X server of its own (a virtual
# one started by xvfb-run, screen 1920x1080), where windows are shown, focused and painted by the
# window system rather than by the offscreen platform. Added wherever xvfb-run is installed.
find_program(QUENDEL_XVFB_RUN xvfb-run)
function(quendel_test_on_x_server name executable)
    if(NOT QUENDEL_XVFB_RUN)
        message(STATUS "xvfb-run not found: ${name} is not run")
        return()
    endif()
    add_test(NAME ${name}
        COMMAND ${QUENDEL_XVFB_RUN} --auto-servernum --server-args=-screen\ 0\ 1920x1080x24
                $<TARGET_FILE:${executable}> ${ARGN})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=xcb;QUENDEL_SOURCE_DIR=${CMAKE_SOURCE_DIR};QUENDEL_BINARY_DIR=${CMAKE_BINARY_DIR}"
        TIMEOUT 600)
endfunction()

# quendel_benchmark(<name> SOURCES ... LIBS ...)
# A benchmark: a program that prints its figures, run in full by hand to hold them against the goals.
# ctest runs its quick run (--quick: its smallest size, a few rounds) on the offscreen platform under
# the label bench, so that a benchmark that stops, or that would time refused or failed work, fails
# the tests. No figure is checked there.
function(quendel_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE quendel_benchsupport ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name} --quick)
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        LABELS bench
        TIMEOUT 300)
endfunction()
