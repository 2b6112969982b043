# Floors are object libraries: components register themselves by name, so the linker must keep every file.
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <vector> <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)

# Links every floor into a program.
add_library(game INTERFACE)
target_include_directories(game INTERFACE src)
target_link_libraries(game INTERFACE fmt::fmt)

function(inkfist_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

function(inkfist_floor name)
    inkfist_sources(sources ${ARGN})
    if(NOT sources)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PRIVATE src)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_link_libraries(game INTERFACE $<TARGET_OBJECTS:${name}>)
    add_dependencies(game ${name})
endfunction()
