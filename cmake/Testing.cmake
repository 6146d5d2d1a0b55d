# GoogleTest is built from Debian's sources for every target, so the same
# flags (sanitizers, static runtime) apply to it as to our code.
enable_testing()
set(BRENNIC_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${BRENNIC_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/_googletest EXCLUDE_FROM_ALL SYSTEM)
# Its warnings are not ours to fix: GCC 12 at -O3 finds -Wrestrict false
# positives in its sources, which must not stop the build.
foreach(gtest_target IN ITEMS gtest gtest_main gmock gmock_main)
  if(TARGET ${gtest_target})
    target_compile_options(${gtest_target} PRIVATE -Wno-error)
  endif()
endforeach()

if(CMAKE_CROSSCOMPILING AND WIN32)
  # Windows test programs run under 64-bit Wine in a prefix owned by this build tree.
  set(BRENNIC_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
  set(BRENNIC_WINE_RUN ${CMAKE_SOURCE_DIR}/tools/dev/wine-run.sh)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${BRENNIC_WINE_RUN} ${BRENNIC_WINEPREFIX})
  add_test(NAME wine_server_start COMMAND ${BRENNIC_WINE_RUN} ${BRENNIC_WINEPREFIX} --start-server)
  add_test(NAME wine_server_stop COMMAND ${BRENNIC_WINE_RUN} ${BRENNIC_WINEPREFIX} --stop-server)
  set_tests_properties(wine_server_start PROPERTIES FIXTURES_SETUP wine)
  set_tests_properties(wine_server_stop PROPERTIES FIXTURES_CLEANUP wine)

  # GUI tests get a prefix of their own with Wine's X11 driver and a virtual
  # desktop on a headless X server: the fixture `gui` starts and stops both
  # (tools/dev/wine-gui.sh). They share one desktop and its keyboard focus, so
  # they never run at the same time as each other.
  set(BRENNIC_GUI_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix-gui)
  set(BRENNIC_WINE_GUI ${CMAKE_SOURCE_DIR}/tools/dev/wine-gui.sh)
  add_test(NAME gui_session_start
    COMMAND bash ${BRENNIC_WINE_GUI} ${BRENNIC_GUI_WINEPREFIX} --start-session)
  add_test(NAME gui_session_stop
    COMMAND bash ${BRENNIC_WINE_GUI} ${BRENNIC_GUI_WINEPREFIX} --stop-session)
  set_tests_properties(gui_session_start PROPERTIES
    FIXTURES_SETUP gui RESOURCE_LOCK gui_desktop TIMEOUT 600)
  set_tests_properties(gui_session_stop PROPERTIES
    FIXTURES_CLEANUP gui RESOURCE_LOCK gui_desktop TIMEOUT 120)
endif()

# brennic_add_gui_test(NAME name COMMAND ... [LABELS ...] [TIMEOUT seconds])
# An end-to-end test with real windows (Windows builds only): it joins the
# `gui` fixture and holds the desktop for itself. The command gets the
# session through tools/dev/wine-gui.sh and ${BRENNIC_GUI_WINEPREFIX}.
function(brennic_add_gui_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "COMMAND;LABELS" ${ARGN})
  if(NOT (CMAKE_CROSSCOMPILING AND WIN32))
    return()
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 600)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_COMMAND})
  set_tests_properties(${T_NAME} PROPERTIES
    FIXTURES_REQUIRED gui RESOURCE_LOCK gui_desktop TIMEOUT ${T_TIMEOUT} LABELS "${T_LABELS}")
endfunction()

# brennic_add_test(NAME name SOURCES ... [LIBS ...] [WINDOWS_ONLY] [NATIVE_ONLY])
# One GoogleTest program registered as one CTest test; under Wine it joins the
# fixture that keeps one wineserver alive for the whole run.
function(brennic_add_test)
  cmake_parse_arguments(T "WINDOWS_ONLY;NATIVE_ONLY" "NAME" "SOURCES;LIBS" ${ARGN})
  if(T_WINDOWS_ONLY AND NOT WIN32)
    return()
  endif()
  if(T_NATIVE_ONLY AND WIN32)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} gtest_main)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  if(WIN32)
    set_tests_properties(${T_NAME} PROPERTIES FIXTURES_REQUIRED wine)
  endif()
endfunction()
