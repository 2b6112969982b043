# The desktop host and the three programs that stand on it: the game, its driver and the benchmarks.
find_package(PkgConfig REQUIRED)
pkg_check_modules(HostLibraries REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf libpng glesv2 openal sndfile libcurl)
find_package(benchmark REQUIRED)

inkfist_sources(host_sources src/host)
add_library(host STATIC ${host_sources})
target_include_directories(host PUBLIC src)
target_link_libraries(host PRIVATE fmt::fmt PkgConfig::HostLibraries)
# It works pixel by pixel, which is too slow to play or test with unless it is optimised.
target_compile_options(host PRIVATE -O3)
set_source_files_properties(src/host/system/StandardFolders.cpp PROPERTIES COMPILE_DEFINITIONS
    "INKFIST_ASSETS=\"${INKFIST_ASSETS}\";INKFIST_BUILT_ASSETS=\"${INKFIST_BUILT_ASSETS}\"")
set_source_files_properties(src/host/system/ShippedFiles.cpp PROPERTIES COMPILE_DEFINITIONS
    "INKFIST_FINGERPRINTED=\"${INKFIST_FINGERPRINTED}\"")

# An object library, since its commands register themselves.
inkfist_sources(driver_sources tools/driver)
list(FILTER driver_sources EXCLUDE REGEX "/main.cpp$")
add_library(driver OBJECT ${driver_sources})
target_include_directories(driver PUBLIC src tools)
target_link_libraries(driver PRIVATE fmt::fmt)
target_precompile_headers(driver REUSE_FROM precompiled)

# Makes a target a whole program: every floor, the host, and the built assets beside it, listed.
function(inkfist_program name)
    target_link_libraries(${name} PRIVATE game host ${ARGN})
    add_dependencies(${name} shipped)
endfunction()

add_executable(inkfist src/main.cpp)
inkfist_program(inkfist)

add_executable(inkfist-drive tools/driver/main.cpp)
inkfist_program(inkfist-drive driver)

inkfist_sources(bench_sources tools/bench)
add_executable(inkfist-bench ${bench_sources} tests/support/Folders.cpp)
target_include_directories(inkfist-bench PRIVATE tests)
inkfist_program(inkfist-bench driver benchmark::benchmark_main)

# An installed game finds its content at ../share/inkfist from itself.
install(TARGETS inkfist DESTINATION bin)
install(DIRECTORY ${INKFIST_ASSETS}/ ${INKFIST_BUILT_ASSETS}/ DESTINATION share/inkfist
    FILES_MATCHING REGEX ${INKFIST_SHIPPED_MATCH} PATTERN ${INKFIST_SHIPPED_EXCLUDE} EXCLUDE)
