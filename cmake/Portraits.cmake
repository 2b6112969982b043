# Portraits. A tool poses the fighters' rig in every skin and writes SVGs, which the picture build then draws.
inkfist_sources(portrait_sources tools/portraits)
add_executable(inkfist-portraits ${portrait_sources} $<TARGET_OBJECTS:engine>)
target_include_directories(inkfist-portraits PRIVATE src tools)
target_link_libraries(inkfist-portraits PRIVATE fmt::fmt)

file(GLOB_RECURSE rig_files CONFIGURE_DEPENDS ${INKFIST_ASSETS}/Rig/Fighter/*.json)
add_custom_command(OUTPUT portraits.stamp
    COMMAND inkfist-portraits ${INKFIST_ASSETS} ${INKFIST_GENERATED_ART}/Portraits
    COMMAND ${CMAKE_COMMAND} -E touch portraits.stamp
    DEPENDS inkfist-portraits ${INKFIST_ASSETS}/Rig/Fighter.json ${rig_files}
    COMMENT "Posing the portraits"
    VERBATIM)
add_custom_target(portraits DEPENDS portraits.stamp)
add_dependencies(pictures portraits)
