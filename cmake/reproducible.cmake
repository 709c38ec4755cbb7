# Reproducible builds: one commit gives the same programs and packages,
# byte for byte, in whatever folder and at whatever time it is built.
# tests/package/reproducible.sh builds twice and compares.

# Paths: debug information, from which the Linux program's build id is
# computed, and __FILE__ name the source folder "." and the build folder
# "build", whatever they are called. (The later map wins where both match:
# the build folder may lie inside the source folder.)
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)

# A Windows program's header has a field for the time it was linked: it is
# left at zero.
if(WIN32)
  add_link_options(-Wl,--no-insert-timestamp)
endif()

# Time: the release's date, from the package's change log, stands for every
# time stamp in the packages (their members' times, the times in their
# archives' headers) through SOURCE_DATE_EPOCH, which CPack honours; one
# set in the environment wins.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog.Debian.in signature REGEX "^ -- ")
string(REGEX REPLACE "^ -- .*>  " "" released "${signature}")
execute_process(COMMAND date -u -d "${released}" +%s OUTPUT_VARIABLE QUORVEL_RELEASE_EPOCH
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
if(failed OR NOT QUORVEL_RELEASE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "Cannot read the release's date from packaging/changelog.Debian.in: '${released}'")
endif()
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack_release_time.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} @QUORVEL_RELEASE_EPOCH@)
endif()
]] @ONLY)
