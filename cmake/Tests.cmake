find_package(GTest REQUIRED)
pkg_check_modules(TestLibraries REQUIRED IMPORTED_TARGET cpp-httplib)

inkfist_sources(test_sources tests)
add_executable(inkfist-tests ${test_sources})
target_include_directories(inkfist-tests PRIVATE tests tools)
inkfist_program(inkfist-tests driver GTest::gmock GTest::gtest_main PkgConfig::TestLibraries)
target_precompile_headers(inkfist-tests PRIVATE
    <filesystem> <coroutine> <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <gmock/gmock.h>)
# Test bodies are long and run once: optimising them costs more than it saves.
target_compile_options(inkfist-tests PRIVATE -O0)
# Only one file knows the folders, so the others compile alike in every checkout.
set_source_files_properties(tests/support/Folders.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON COMPILE_DEFINITIONS
    "INKFIST_ASSETS=\"${INKFIST_ASSETS}\";INKFIST_BUILT_ASSETS=\"${INKFIST_BUILT_ASSETS}\"")

enable_testing()
include(GoogleTest)
gtest_discover_tests(inkfist-tests DISCOVERY_MODE PRE_TEST)

add_test(NAME PictureBuild COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tests/tools/pictures_test.py)
add_test(NAME DocumentNames COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tests/docs/names_test.py)
foreach(suite WithoutDisplay Installed InAWindow)
    add_test(NAME Programs.${suite}
        COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tests/programs/programs_test.py ${PROJECT_BINARY_DIR} ${suite})
endforeach()
