# SPDX-License-Identifier: MIT
# CLI11 for a cross build: the host's header-only library, reached through a
# directory of its own, so that the host's C library headers beside it in
# /usr/include never stand before the target's.
set(dotacalc_cli11_headers ${CMAKE_BINARY_DIR}/cross-headers/cli11)
if(NOT EXISTS ${dotacalc_cli11_headers}/CLI)
  file(MAKE_DIRECTORY ${dotacalc_cli11_headers})
  file(CREATE_LINK /usr/include/CLI ${dotacalc_cli11_headers}/CLI SYMBOLIC)
endif()
if(NOT TARGET CLI11::CLI11)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${dotacalc_cli11_headers})
endif()
