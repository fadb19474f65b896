# The UI tests run a second time on a real X server (Xvfb, one for each test), on the xcb
# platform; they are skipped where Xvfb is not installed.
set(LEXIVANE_RUN_ON_XVFB ${PROJECT_SOURCE_DIR}/tests/desktop/run_on_xvfb.sh)

function(lexivane_add_xcb_test name target)
    add_test(NAME xcb.${name} COMMAND ${LEXIVANE_RUN_ON_XVFB} $<TARGET_FILE:${target}>)
    set_tests_properties(xcb.${name} PROPERTIES LABELS "ui;xcb" SKIP_RETURN_CODE 77)
endfunction()

# A UI test program beside its sources, built against `library`.
function(lexivane_add_ui_test_program test library)
    add_executable(${test} ${test}.cpp)
    set_target_properties(${test} PROPERTIES AUTOMOC ON)
    target_link_libraries(${test} PRIVATE ${library} Qt6::Test lexivane_warnings)
endfunction()

# A UI test program run headless (offscreen), then on Xvfb.
function(lexivane_add_ui_test test library)
    lexivane_add_ui_test_program(${test} ${library})
    add_test(NAME ui.${test} COMMAND ${test})
    set_tests_properties(ui.${test} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS ui)
    lexivane_add_xcb_test(ui.${test} ${test})
endfunction()
