# The UI tests run a second time on a real X server (Xvfb, one for each test), on the xcb
# platform; they are skipped where Xvfb is not installed.
set(LEXIVANE_RUN_ON_XVFB ${PROJECT_SOURCE_DIR}/tests/desktop/run_on_xvfb.sh)

function(lexivane_add_xcb_test name target)
    add_test(NAME xcb.${name} COMMAND ${LEXIVANE_RUN_ON_XVFB} $<TARGET_FILE:${target}>)
    set_tests_properties(xcb.${name} PROPERTIES LABELS "ui;xcb" SKIP_RETURN_CODE 77)
endfunction()
