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
endif()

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
