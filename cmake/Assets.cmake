# Programs find their assets at ../share/rovodazer, in the build tree as in an installation. In the build tree the
# authored files are links, so an edit shows at the next start without a build.
set(RZ_ASSET_DIR ${CMAKE_BINARY_DIR}/share/rovodazer)
file(MAKE_DIRECTORY ${RZ_ASSET_DIR})

function(rz_ship_asset source name)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${source} ${RZ_ASSET_DIR}/${name} SYMBOLIC)
    if(name MATCHES "\\.")
        install(FILES assets/${source} DESTINATION share/rovodazer RENAME ${name})
    else()
        install(DIRECTORY assets/${source}/ DESTINATION share/rovodazer/${name})
    endif()
endfunction()

rz_ship_asset(content content)
rz_ship_asset(text text)
rz_ship_asset(screens screens)
rz_ship_asset(sound/clips sound)
rz_ship_asset(art/animations.toml animations.toml)
install(DIRECTORY ${RZ_ASSET_DIR}/atlas DESTINATION share/rovodazer FILES_MATCHING PATTERN "*.png" PATTERN "atlas.txt")
