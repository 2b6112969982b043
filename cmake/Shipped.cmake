# The list of the files that ship, with their sizes and the fingerprints of those read as text, which the game checks
# at its start. It is made after every step that writes built assets, and on every build, so that an edit under
# assets/ is listed before the game runs; the install picks the files by the same rule.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
set(INKFIST_SHIPPED_MATCH "/[^./][^/]*\\.(json|png|wav|ogg|ttf)$")
set(INKFIST_SHIPPED_EXCLUDE Scores)
# The tables, layouts, scenes, rigs and lists. Pictures, fonts and sounds keep the size alone: their decoders refuse
# what is damaged, and reading them all would slow the start.
set(INKFIST_FINGERPRINTED .json)

add_custom_target(shipped ALL
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/assets/shipped.py --out ${INKFIST_BUILT_ASSETS}/shipped.json
            --match ${INKFIST_SHIPPED_MATCH} --exclude ${INKFIST_SHIPPED_EXCLUDE} --fingerprint ${INKFIST_FINGERPRINTED}
            ${INKFIST_ASSETS} ${INKFIST_BUILT_ASSETS}
    COMMENT "Listing the shipped files"
    VERBATIM)
foreach(step pictures sounds)
    if(TARGET ${step})
        add_dependencies(shipped ${step})
    endif()
endforeach()

add_test(NAME ShippedList
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tests/tools/shipped_test.py ${CMAKE_MAKE_PROGRAM}
            ${PROJECT_BINARY_DIR})
