# Run by cpack before it makes the Debian package. Without dpkg-shlibdeps
# cpack would make a package that names none of the libraries the program
# needs, and without `file` it cannot tell which files are programs: stop
# and say what to install instead.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(dpkg_shlibdeps dpkg-shlibdeps)
  find_program(file_command file)
  if(NOT dpkg_shlibdeps OR NOT file_command)
    message(FATAL_ERROR "Making the Debian package needs dpkg-shlibdeps and file: install the Debian packages "
                        "dpkg-dev and file (bash tools/install-deps.sh package does).")
  endif()
endif()
