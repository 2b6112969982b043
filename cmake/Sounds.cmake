# Sounds and music. Every recipe under assets/Sound becomes an audio file among the built assets.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
foreach(program sox abc2midi fluidsynth)
    find_program(INKFIST_PROGRAM_${program} ${program} REQUIRED)
endforeach()
find_file(INKFIST_SOUNDFONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

# The tool keeps a fingerprint of each recipe and renders only those that differ.
add_custom_target(sounds ALL
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/assets/sounds.py --soundfont ${INKFIST_SOUNDFONT}
            --out ${INKFIST_BUILT_ASSETS}/Sound ${PROJECT_SOURCE_DIR}/assets/Sound
    COMMENT "Rendering sounds"
    VERBATIM)

add_test(NAME SoundBuild COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/tools/sounds_test.py ${INKFIST_SOUNDFONT})
