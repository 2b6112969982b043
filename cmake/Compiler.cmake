# Flags that every target shares, and the tools that make a rebuild quick.
option(INKFIST_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# The two -f flags make ARM round as x86 does, so a seed plays the same game on both.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-range-loop-construct
     -ffp-contract=off -fsigned-char)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these falsely inside std::string, std::optional and coroutine frames.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
endif()
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY _GLIBCXX_ASSERTIONS)

if(INKFIST_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness lets it serve precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
