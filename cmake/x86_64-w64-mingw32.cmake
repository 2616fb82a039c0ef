# SPDX-License-Identifier: MIT
# Cross-building dotacalc-cli and the window dotacalc.exe for 64-bit Windows
# with Debian's g++-mingw-w64-x86-64 (and its windres for the window's
# resources); run them with wine (scripts/windows_replay.sh,
# scripts/win32_window_test.sh). MinGW's
# long double is the x87 format, so the native Extended is kept. Linked
# statically, so that the program needs no DLL of the compiler's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/cross-common.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
