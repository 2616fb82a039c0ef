# Installs the window's component into a scratch prefix and checks what a
# desktop needs: the program, its menu entry and its 48 × 48 icon.
# Run as: cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --component dotacalc_window
          --prefix "${PREFIX}"
  RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()

set(program "${PREFIX}/bin/dotacalc")
set(entry "${PREFIX}/share/applications/dotacalc.desktop")
set(icon "${PREFIX}/share/icons/hicolor/48x48/apps/dotacalc.png")
foreach(path IN ITEMS "${program}" "${entry}" "${icon}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

file(STRINGS "${entry}" lines)
foreach(line IN ITEMS "[Desktop Entry]" "Type=Application" "Version=1.5" "Exec=dotacalc"
                      "Icon=dotacalc" "X-Version=1.2.0.0")
  if(NOT line IN_LIST lines)
    message(FATAL_ERROR "${entry} lacks the line ${line}")
  endif()
endforeach()

# A PNG's header holds width and height as 32-bit big-endian numbers.
file(READ "${icon}" size OFFSET 16 LIMIT 8 HEX)
if(NOT size STREQUAL "0000003000000030")
  message(FATAL_ERROR "${icon} is not 48 x 48 (header ${size})")
endif()
message(STATUS "installed: ${program}, ${entry}, ${icon}")
