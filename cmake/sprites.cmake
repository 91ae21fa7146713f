# Rasterises assets/sprites: each foo/bar.svg becomes build/assets/sprites/foo/bar.png, one pixel a unit of the
# SVG's own size, so a sprite is drawn from a picture as large as it is on a 1080 x 1920 page. The borders of the
# sliced sprites and the bold font are linked in beside them.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(BOLD_FONT LeagueSpartan-ExtraBold.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)

file(MAKE_DIRECTORY ${BUILT_ASSETS}/sprites ${BUILT_ASSETS}/fonts)
file(CREATE_LINK ${ASSET_SOURCES}/sprites/borders.json ${BUILT_ASSETS}/sprites/borders.json SYMBOLIC)
file(CREATE_LINK ${BOLD_FONT} ${BUILT_ASSETS}/fonts/bold.otf SYMBOLIC)

file(GLOB_RECURSE sprite_sources CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES}/sprites ${ASSET_SOURCES}/sprites/*.svg)

set(rasterised_sprites)
foreach(source IN LISTS sprite_sources)
    string(REGEX REPLACE "\\.svg$" ".png" relative_output ${source})
    set(output ${BUILT_ASSETS}/sprites/${relative_output})
    cmake_path(GET output PARENT_PATH output_folder)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${output_folder}
        COMMAND ${RSVG_CONVERT} --format=png --output=${output} ${ASSET_SOURCES}/sprites/${source}
        DEPENDS ${ASSET_SOURCES}/sprites/${source}
        COMMENT "Rasterising sprite ${source}" VERBATIM)
    list(APPEND rasterised_sprites ${output})
endforeach()

add_custom_target(sprites DEPENDS ${rasterised_sprites})
add_dependencies(assets sprites)
