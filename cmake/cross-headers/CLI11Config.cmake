# SPDX-License-Identifier: MIT
# CLI11 for a cross build: the host's header-only library.
include(${CMAKE_CURRENT_LIST_DIR}/host_header_library.cmake)
dotacalc_host_header_library(CLI11::CLI11 cli11 CLI)
