# quorvath_add_test(<name> [XVFB] LIBS <libs...> [SOURCES <extra sources...>])
# Builds tests/<...>/<name>.cpp into a Qt Test executable and registers it with CTest
# on the offscreen platform, so no display is needed. The user's settings and data stay out of reach.
# XVFB: the test runs under xvfb-run, for programs it starts in real windows.
function(quorvath_add_test name)
    cmake_parse_arguments(ARG "XVFB" "" "LIBS;SOURCES" ${ARGN})
    add_executable(${name} ${name}.cpp ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE quorvath_settings Qt6::Test ${ARG_LIBS})
    target_compile_definitions(${name} PRIVATE
        QUORVATH_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data"
        QUORVATH_SAMPLES_DIR="${PROJECT_SOURCE_DIR}/samples"
        QUORVATH_COMPONENTS_DIR="${QUORVATH_COMPONENTS_DIR}")
    if(ARG_XVFB)
        # Without -noreset the server resets whenever its last client leaves, refusing a program
        # that starts just then.
        add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_FATAL_WARNINGS=0;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config/${name};XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data/${name}"
        TIMEOUT 300)
endfunction()
