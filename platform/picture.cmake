# The picture loader: Qt's readers for raster files, libwmf and libemf2svg
# for the two metafile formats Qt cannot read.

find_package(PkgConfig REQUIRED)
pkg_check_modules(ZELK_LIBWMF REQUIRED IMPORTED_TARGET libwmf)

# libemf2svg ships no pkg-config file.
find_path(ZELK_EMF2SVG_INCLUDE_DIR emf2svg.h REQUIRED)
find_library(ZELK_EMF2SVG_LIBRARY emf2svg REQUIRED)

add_library(zelk_picture STATIC
    ${CMAKE_CURRENT_LIST_DIR}/Picture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Picture.h
    ${CMAKE_CURRENT_LIST_DIR}/PictureMetafile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PictureMetafile.h
)
target_include_directories(zelk_picture
    PUBLIC ${CMAKE_CURRENT_LIST_DIR}
    PRIVATE ${ZELK_EMF2SVG_INCLUDE_DIR}
)
target_link_libraries(zelk_picture
    PUBLIC zelk_model Qt6::Gui
    PRIVATE Qt6::Svg PkgConfig::ZELK_LIBWMF ${ZELK_EMF2SVG_LIBRARY}
)
