# cmake -DBUILD_DIR=... -DPREFIX=... -DVALIDATE=desktop-file-validate -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()

file(GLOB_RECURSE laid_out LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT laid_out)
set(expected
  bin/tavelin
  share/applications/tavelin.desktop
  share/icons/hicolor/16x16/apps/tavelin.svg
  share/icons/hicolor/scalable/apps/tavelin.svg)
if(NOT laid_out STREQUAL expected)
  message(FATAL_ERROR "Laid out:\n  ${laid_out}\nexpected:\n  ${expected}")
endif()

# desktop-file-validate speaks only of faults and hints: any word is one.
execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/tavelin.desktop
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed OR NOT said STREQUAL "")
  message(FATAL_ERROR "The desktop entry does not validate cleanly:\n${said}")
endif()
