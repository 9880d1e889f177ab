# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A layer's headers are reachable only through its own library: each library sees an include
# root holding its folder alone, and those below it through what it links. So a layer that
# includes a header from above fails to build instead of quietly growing a cycle. A relative
# include that climbs out of the folder would still find its neighbours, so it is refused.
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
    kelmora_no_climbing(${name} ${PROJECT_SOURCE_DIR}/${folder})
endfunction()

# Target NAME builds only once no file in DIR includes its way out of DIR.
function(kelmora_no_climbing name dir)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_no_climbing.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${dir} -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/NoClimbing.cmake
        DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/NoClimbing.cmake
        COMMENT "Checking that ${name} includes nothing from outside its folder"
        VERBATIM)
    add_custom_target(${name}_no_climbing DEPENDS ${stamp})
    add_dependencies(${name} ${name}_no_climbing)
endfunction()
