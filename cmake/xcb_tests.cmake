# Each UI test function runs once: headless (offscreen), or, when what it checks hangs on a
# real window system (activation and focus, shortcuts, popups, the clipboard, fonts, drawn
# pixels), on a virtual X server instead (Xvfb, one for each test, xcb platform, label xcb).
# The xcb runs are skipped where Xvfb is not installed.
set(LEXIVANE_RUN_ON_XVFB ${PROJECT_SOURCE_DIR}/tests/desktop/run_on_xvfb.sh)
set(LEXIVANE_RUN_QT_TEST_EXCEPT ${PROJECT_SOURCE_DIR}/tests/run_qt_test_except.sh)

# Runs `target` on Xvfb: the test functions given after the target, or all of them.
function(lexivane_add_xcb_test name target)
    add_test(NAME xcb.${name} COMMAND ${LEXIVANE_RUN_ON_XVFB} $<TARGET_FILE:${target}> ${ARGN})
    set_tests_properties(xcb.${name} PROPERTIES LABELS "ui;xcb" SKIP_RETURN_CODE 77)
endfunction()

# A UI test program beside its sources, built against `library`.
function(lexivane_add_ui_test_program test library)
    add_executable(${test} ${test}.cpp)
    set_target_properties(${test} PROPERTIES AUTOMOC ON)
    target_link_libraries(${test} PRIVATE ${library} Qt6::Test lexivane_warnings)
endfunction()

# A UI test program run headless (offscreen). The test functions named after ON_X run on
# Xvfb only:
#   lexivane_add_ui_test(test library [ON_X function...])
function(lexivane_add_ui_test test library)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" ON_X)
    lexivane_add_ui_test_program(${test} ${library})
    if(arg_ON_X)
        add_test(NAME ui.${test} COMMAND ${LEXIVANE_RUN_QT_TEST_EXCEPT} $<TARGET_FILE:${test}>
            ${arg_ON_X})
        lexivane_add_xcb_test(ui.${test} ${test} ${arg_ON_X})
    else()
        add_test(NAME ui.${test} COMMAND ${test})
    endif()
    set_tests_properties(ui.${test} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS ui)
endfunction()
