# The Windows program under Wine (wine.sh, wine_cases.sh). It is built by
# bash tools/build-windows.sh into build-win/, outside this build; the cases
# skip (77) where it has not been built, unless QUORVEL_E2E_REQUIRED=1.

# Compares pictures of the Windows program with the frames painted here.
add_executable(frames_match frames_match.cpp)
target_link_libraries(frames_match PRIVATE quorvel_show Qt6::Gui)

set(QUORVEL_WINDOWS_BUILD ${PROJECT_SOURCE_DIR}/build-win CACHE PATH
    "Where tools/build-windows.sh leaves quorvel.exe and render_stills.exe")

function(wine_case test seconds)
  add_test(NAME wine.${test} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine.sh ${test})
  set_tests_properties(wine.${test} PROPERTIES
    LABELS "e2e;wine"
    TIMEOUT ${seconds}
    SKIP_RETURN_CODE 77
    ENVIRONMENT "QUORVEL_WINDOWS_BUILD=${QUORVEL_WINDOWS_BUILD};FRAMES_MATCH=$<TARGET_FILE:frames_match>;BELL_LISTENER=$<TARGET_FILE:bell_listener>;FACTS=${facts};E2E_ARTIFACTS=${CMAKE_CURRENT_BINARY_DIR}/failed/wine.${test}")
endfunction()

wine_case(executable 30)
wine_case(window 240)
wine_case(scales 240)
# About 100 s: a fresh prefix and the show in real time.
wine_case(whole_show 300)
