# The Windows archive: quorvel-<version>-windows-x86_64.zip from
# cpack -G ZIP, holding quorvel.exe, a short read-me and the licence
# notices side by side, as a program that needs no installing is handed
# out. The program's own icon is art/quorvel-app.ico (16, 32, 48 and 256
# pixels), which the Windows binding's resource script embeds.
#
# This waits for the Windows program: it takes the target named below once
# ui/win32 builds one.
set(windows_program quorvel)
if(NOT TARGET ${windows_program})
  message(STATUS "No Windows program target '${windows_program}' yet: no archive to make")
  return()
endif()

install(TARGETS ${windows_program} RUNTIME DESTINATION .)
configure_file(windows/README.txt README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt DESTINATION .)

set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME quorvel-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# The program is linked stripped (-s); stripping it again would change only
# its time stamp, and the archive would not hold the very file tested.
set(CPACK_STRIP_FILES OFF)
include(CPack)
