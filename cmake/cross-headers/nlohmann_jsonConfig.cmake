# SPDX-License-Identifier: MIT
# nlohmann-json for a cross build: the host's header-only library.
include(${CMAKE_CURRENT_LIST_DIR}/host_header_library.cmake)
dotacalc_host_header_library(nlohmann_json::nlohmann_json json nlohmann)
