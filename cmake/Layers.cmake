# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A layer's headers are reachable only through its own library: each library sees an include
# root holding its folder alone, and those below it through what it links. So a layer that
# includes a header from above fails to build instead of quietly growing a cycle.
#
#   kelmora_layer(NAME FOLDER [LINKS lower layers...])
function(kelmora_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "" "LINKS")
    set(root ${PROJECT_BINARY_DIR}/layers/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    add_library(${name} STATIC)
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${layer_LINKS})
endfunction()
