# SPDX-License-Identifier: MIT
# Writes a C++ source holding the cells of tab-separated tables as string
# literals, so that the build needs no Python (the Emscripten build too):
#
#   cmake -DOUTPUT=game_tables.cpp -DTABLES="kHeroTable=heroes.tsv;kItemTable=items.tsv"
#         -P embed_tables.cmake
#
# Each table becomes `const TextTable <name>` of heroes/text_table.h: its
# header line and rows, row after row, as they stand in the file. What the
# cells mean is read by the library, not here.
#
# -DEMPTY_COLUMNS="source;names_source" keeps those columns with every cell
# below the header empty, for a build that never shows them and counts its
# bytes (the one-file page).
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED OUTPUT OR NOT DEFINED TABLES)
  message(FATAL_ERROR "embed_tables.cmake needs -DOUTPUT=<file> and -DTABLES=<name>=<tsv>;...")
endif()

# Characters that CMake's lists would read as syntax (";" separates, "[" and
# "]" group), stood in for by control characters no table holds.
string(ASCII 28 semicolon_mark)
string(ASCII 29 open_bracket_mark)
string(ASCII 30 close_bracket_mark)

# Sets `out` to `text` as a C++ string literal: quoted, "\" and '"' escaped.
function(cpp_literal text out)
  string(REPLACE "${semicolon_mark}" ";" text "${text}")
  string(REPLACE "${open_bracket_mark}" "[" text "${text}")
  string(REPLACE "${close_bracket_mark}" "]" text "${text}")
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Sets `out` to the positions in the header `fields` of the columns of
# EMPTY_COLUMNS that the table has: 3 for "names_source" in
# "key;name_en;source;names_source".
function(empty_column_indexes fields out)
  set(indexes "")
  foreach(name IN LISTS EMPTY_COLUMNS)
    list(FIND fields "${name}" index)
    if(index GREATER_EQUAL 0)
      list(APPEND indexes ${index})
    endif()
  endforeach()
  set(${out} "${indexes}" PARENT_SCOPE)
endfunction()

# Appends to the variable named `code_var` the definition of table `name` from the file `path`.
function(embed_table name path code_var)
  file(READ "${path}" content)
  if(content MATCHES "[${semicolon_mark}${open_bracket_mark}${close_bracket_mark}\r]")
    message(FATAL_ERROR "${path}: a control character or a carriage return in the table")
  endif()
  string(REPLACE ";" "${semicolon_mark}" content "${content}")
  string(REPLACE "[" "${open_bracket_mark}" content "${content}")
  string(REPLACE "]" "${close_bracket_mark}" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(columns -1)
  set(rows 0)
  set(cells "")
  foreach(line IN LISTS lines)
    if(line STREQUAL "")
      continue()
    endif()
    string(REPLACE "\t" ";" fields "${line}")
    list(LENGTH fields count)
    if(columns EQUAL -1)
      set(columns ${count})
      empty_column_indexes("${fields}" emptied)
    elseif(NOT count EQUAL columns)
      math(EXPR line_number "${rows} + 2")
      message(FATAL_ERROR "${path}:${line_number}: ${count} cells, the header has ${columns}")
    else()
      math(EXPR rows "${rows} + 1")
      foreach(index IN LISTS emptied)
        list(REMOVE_AT fields ${index})
        list(INSERT fields ${index} "")
      endforeach()
    endif()
    string(APPEND cells "\n   ")
    foreach(field IN LISTS fields)
      cpp_literal("${field}" literal)
      string(APPEND cells " ${literal},")
    endforeach()
  endforeach()
  if(columns LESS 1)
    message(FATAL_ERROR "${path}: no header line")
  endif()
  set(${code_var} "${${code_var}}
constexpr std::string_view ${name}Cells[] = {${cells}
};
}  // namespace

const TextTable ${name} = {${name}Cells, ${columns}};
namespace {
" PARENT_SCOPE)
endfunction()

set(code "// Written by heroes/embed_tables.cmake from the project's data/ tables: do not edit.
#include \"heroes/text_table.h\"

namespace dotacalc::heroes {
namespace {
")
foreach(entry IN LISTS TABLES)
  if(NOT entry MATCHES "^([A-Za-z_][A-Za-z0-9_]*)=(.+)$")
    message(FATAL_ERROR "embed_tables.cmake: '${entry}' is not <name>=<tsv>")
  endif()
  embed_table(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}" code)
endforeach()
string(APPEND code "}  // namespace
}  // namespace dotacalc::heroes
")

file(WRITE "${OUTPUT}" "${code}")
