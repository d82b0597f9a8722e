option(STORY_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Programs land in build/<preset>/ and find the asset package beside that folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
cmake_path(SET STORY_PACKAGE_DIR NORMALIZE ${PROJECT_BINARY_DIR}/../package)

find_program(CCACHE ccache)
if(CCACHE)
    # With relative paths, several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -ffunction-sections -fno-semantic-interposition)
# When optimising, GCC 12 reports overflows, overlaps and unset values in inlined string and variant copies that cannot
# happen.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-stringop-overflow -Wno-restrict -Wno-maybe-uninitialized)
endif()
add_link_options(-fuse-ld=mold LINKER:--as-needed LINKER:--gc-sections)

# What everything that runs in the app, the server or a test is built with. The asset builder stays without it.
add_library(story_options INTERFACE)
target_include_directories(story_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(story_options INTERFACE fmt::fmt)
if(STORY_SANITIZE)
    target_compile_options(story_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all
                           -fno-omit-frame-pointer)
    target_link_options(story_options INTERFACE -fsanitize=address,undefined)
endif()

# Collects every source file below the given folders.
function(story_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(story_precompile target)
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map>
                              <memory> <optional> <set> <span> <string> <unordered_map> <vector> <fmt/format.h> ${ARGN})
endfunction()
