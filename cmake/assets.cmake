# The game reads build/assets: links to the folders that are used as they stand, beside what the
# build renders from the rest.
set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(BUILT_ASSETS ${PROJECT_BINARY_DIR}/assets)
set(TEXT_ASSET_FOLDERS data models animations effects timelines shaders)

file(MAKE_DIRECTORY ${BUILT_ASSETS})
foreach(folder IN LISTS TEXT_ASSET_FOLDERS)
    file(CREATE_LINK ${ASSET_SOURCES}/${folder} ${BUILT_ASSETS}/${folder} SYMBOLIC)
endforeach()

# Each step makes this target depend on its own.
add_custom_target(assets)
include(cmake/sprites.cmake)
include(cmake/sounds.cmake)
