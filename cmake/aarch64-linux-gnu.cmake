# SPDX-License-Identifier: MIT
# Cross-building dotacalc-cli for 64-bit ARM Linux with Debian's
# g++-aarch64-linux-gnu; run it with qemu-aarch64 -L /usr/aarch64-linux-gnu.
# Its long double is a 128-bit format, so the software Extended is chosen.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# The header-only libraries of the command line (CLI11, nlohmann-json) are
# the host's: they hold no code for any one machine.
set(CLI11_DIR ${CMAKE_CURRENT_LIST_DIR}/cross-headers)
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/cross-headers)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
