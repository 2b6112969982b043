# The list of the files that ship, with their sizes, which the game checks at its start. It is made after every
# step that writes built assets, and the install picks the files by the same rule.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
set(INKFIST_SHIPPED_MATCH "/[^./][^/]*\\.(json|png|wav|ogg|ttf)$")
set(INKFIST_SHIPPED_EXCLUDE Scores)

add_custom_target(shipped ALL
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/assets/shipped.py --out ${INKFIST_BUILT_ASSETS}/shipped.json
            --match ${INKFIST_SHIPPED_MATCH} --exclude ${INKFIST_SHIPPED_EXCLUDE} ${INKFIST_ASSETS} ${INKFIST_BUILT_ASSETS}
    COMMENT "Listing the shipped files"
    VERBATIM)
foreach(step pictures sounds)
    if(TARGET ${step})
        add_dependencies(shipped ${step})
    endif()
endforeach()
