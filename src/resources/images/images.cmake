# The path and reset images, drawn by draw_images.cpp and committed as PNG files. Each is
# embedded in its normal (_N) and dark (_N_D) variant as a resource of type PNG; the image
# provider finds them by base name.
#
# To redraw them after changing draw_images.cpp:
#   cmake --build <build dir> --target oxcui_draw_images
#   <build dir>/src/oxcui_draw_images src/resources/images
foreach(_image DopplerStraightPath DopplerCircularPath P_Reset_Sm)
    foreach(_variant _N _N_D)
        oxcui_add_resource(${_image}${_variant} PNG ${_image}${_variant}.png)
    endforeach()
endforeach()

add_executable(oxcui_draw_images EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/draw_images.cpp)
target_link_libraries(oxcui_draw_images PRIVATE PkgConfig::CAIRO)
oxcui_set_warnings(oxcui_draw_images)
