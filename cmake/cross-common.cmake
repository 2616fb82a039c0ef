# SPDX-License-Identifier: MIT
# What every cross toolchain file here shares, included after it has set
# CMAKE_FIND_ROOT_PATH to the target's system root: libraries and headers
# come from that root only, programs from the host, and the header-only
# libraries of the command line (CLI11, nlohmann-json) are the host's, since
# they hold no code for any one machine (cross-headers/).
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(CLI11_DIR ${CMAKE_CURRENT_LIST_DIR}/cross-headers)
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/cross-headers)
