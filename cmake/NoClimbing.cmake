# SPDX-FileCopyrightText: 2026 The Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a file of FOLDER includes a path that leads out of FOLDER ("../cards/X.h"): such an
# include finds the layer beside it without any include root, so the build cannot stop it.
# Usage: cmake -DFOLDER=DIR -DSTAMP=FILE -P NoClimbing.cmake
file(GLOB_RECURSE files ${FOLDER}/*.h ${FOLDER}/*.cpp)
set(climbs 0)
foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]*\\.\\.")
    get_filename_component(dir ${file} DIRECTORY)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" path "${line}")
        get_filename_component(target ${path} ABSOLUTE BASE_DIR ${dir})
        string(FIND "${target}/" "${FOLDER}/" at)
        if(NOT at EQUAL 0)
            message("${file}: climbs out of its layer: \"${path}\"; include it by its layer's "
                "name, through the library that layer links")
            set(climbs 1)
        endif()
    endforeach()
endforeach()
if(climbs)
    message(FATAL_ERROR "relative includes climb out of ${FOLDER}")
endif()
file(TOUCH ${STAMP})
