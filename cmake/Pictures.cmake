# Pictures and fonts. Every SVG under assets/ becomes a PNG among the built assets, as does every SVG that another
# build step writes under INKFIST_GENERATED_ART; such a step calls add_dependencies(pictures <its target>).
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(INKFIST_GENERATED_ART ${CMAKE_BINARY_DIR}/generated-art)

# The tool itself knows what has changed, and takes a moment when nothing has.
add_custom_target(pictures ALL
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/assets/pictures.py --out ${INKFIST_BUILT_ASSETS}
            ${PROJECT_SOURCE_DIR}/assets ${INKFIST_GENERATED_ART}
    COMMENT "Drawing pictures"
    VERBATIM)

function(inkfist_font name file folder)
    find_file(INKFIST_FONT_${name} ${file} PATHS /usr/share/fonts/truetype/${folder} REQUIRED)
    configure_file(${INKFIST_FONT_${name}} ${INKFIST_BUILT_ASSETS}/Fonts/${name}.ttf COPYONLY)
endfunction()

inkfist_font(Title ReggaeOne-Regular.ttf reggae)
inkfist_font(Body RobotoCondensed-Bold.ttf roboto/unhinted)
