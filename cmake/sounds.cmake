# Renders each recipe under assets/sounds into build/assets/sounds (see docs/content/sounds.md).
foreach(tool sox abc2midi fluidsynth)
    find_program(${tool}_PROGRAM ${tool} REQUIRED)
endforeach()
find_file(INSTRUMENT_BANK TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

set(sound_renderer ${PROJECT_SOURCE_DIR}/cmake/render_sound.sh)
file(MAKE_DIRECTORY ${BUILT_ASSETS}/sounds)
file(GLOB_RECURSE sound_recipes CONFIGURE_DEPENDS ${ASSET_SOURCES}/sounds/*.sound)

set(rendered_sounds)
foreach(recipe IN LISTS sound_recipes)
    cmake_path(GET recipe STEM name)
    cmake_path(GET recipe PARENT_PATH folder)
    file(GLOB score ${folder}/${name}.abc)
    set(output ${BUILT_ASSETS}/sounds/${name}.wav)
    add_custom_command(OUTPUT ${output}
        COMMAND ${sound_renderer} ${recipe} ${output} ${INSTRUMENT_BANK}
        DEPENDS ${recipe} ${score} ${sound_renderer}
        COMMENT "Rendering sound ${name}" VERBATIM)
    list(APPEND rendered_sounds ${output})
endforeach()

add_custom_target(sounds DEPENDS ${rendered_sounds})
add_dependencies(assets sounds)
