# SPDX-License-Identifier: MIT
# A header-only library of the host for a cross build, reached through a
# directory of its own that holds only a link to its headers, so that the
# host's C library headers beside them in /usr/include never stand before
# the target's. The package configurations beside this file call it.

# Defines the imported target `target` whose include directory holds
# `headers`, a link to /usr/include/`headers`, under the build directory's
# cross-headers/`name`. (CLI11::CLI11 cli11 CLI) reaches /usr/include/CLI.
function(dotacalc_host_header_library target name headers)
  set(directory ${CMAKE_BINARY_DIR}/cross-headers/${name})
  if(NOT EXISTS ${directory}/${headers})
    file(MAKE_DIRECTORY ${directory})
    file(CREATE_LINK /usr/include/${headers} ${directory}/${headers} SYMBOLIC)
  endif()
  if(NOT TARGET ${target})
    add_library(${target} INTERFACE IMPORTED)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${directory})
  endif()
endfunction()
