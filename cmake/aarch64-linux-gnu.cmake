# SPDX-License-Identifier: MIT
# Cross-building dotacalc-cli for 64-bit ARM Linux with Debian's
# g++-aarch64-linux-gnu; run it with qemu-aarch64 -L /usr/aarch64-linux-gnu.
# Its long double is a 128-bit format, so the software Extended is chosen.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross-common.cmake)
