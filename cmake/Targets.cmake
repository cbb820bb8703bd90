# A target that only holds a precompiled header. Library headers only: ours would rebuild everything on each edit.
function(tarvo_precompiled name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    # The precompiled file embeds its own path. This checksum stands in for it, so that checkouts share one ccache.
    string(SHA1 sum "${ARGN} ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_COMPILER_VERSION} ${fmt_VERSION}")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT ${sum})
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
endfunction()

set(TARVO_COMMON_HEADERS <algorithm> <any> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <ranges> <set> <span> <string> <typeindex> <unordered_map> <utility> <variant> <vector> <fmt/format.h>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
tarvo_precompiled(precompiled ${TARVO_COMMON_HEADERS})

# Builds the sources under the current folder as the library tarvo_<name>. Files named *Main.cpp are left to programs.
#   USES      our own libraries, without the prefix
#   PACKAGES  pkg-config packages; their headers are visible inside this folder only
function(tarvo_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PACKAGES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "Main\\.cpp$")
    add_library(tarvo_${name} STATIC ${sources})
    target_precompile_headers(tarvo_${name} REUSE_FROM precompiled)
    list(TRANSFORM arg_USES PREPEND tarvo_)
    target_link_libraries(tarvo_${name} PUBLIC ${arg_USES})
    if(arg_PACKAGES)
        pkg_check_modules(${name}_packages REQUIRED IMPORTED_TARGET GLOBAL ${arg_PACKAGES})
        target_link_libraries(tarvo_${name} PRIVATE PkgConfig::${name}_packages)
    endif()
    set_property(GLOBAL APPEND PROPERTY TARVO_LIBRARIES tarvo_${name})
endfunction()
