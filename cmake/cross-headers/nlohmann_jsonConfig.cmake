# SPDX-License-Identifier: MIT
# nlohmann-json for a cross build, as CLI11Config.cmake beside it does.
set(dotacalc_json_headers ${CMAKE_BINARY_DIR}/cross-headers/json)
if(NOT EXISTS ${dotacalc_json_headers}/nlohmann)
  file(MAKE_DIRECTORY ${dotacalc_json_headers})
  file(CREATE_LINK /usr/include/nlohmann ${dotacalc_json_headers}/nlohmann SYMBOLIC)
endif()
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
                        INTERFACE_INCLUDE_DIRECTORIES ${dotacalc_json_headers})
endif()
