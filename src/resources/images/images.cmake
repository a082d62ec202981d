# The path, reset and panel-button images, drawn by draw_images.cpp and committed as PNG files.
# Each is embedded in its normal (_N) and dark (_N_D) variant as a resource of type PNG; the
# image provider finds the path and reset images by base name, the layout scripts name theirs
# by file name.
#
# To redraw them after changing draw_images.cpp:
#   cmake --build <build dir> --target oxcui_draw_images
#   <build dir>/src/oxcui_draw_images src/resources/images
foreach(_image DopplerStraightPath DopplerCircularPath P_Reset_Sm
        P_Plus P_Minus SP_Invert_Sm SP_LowShelf_FirstOrder_Sm SP_LowShelf_SecondOrder_Sm
        SP_HighShelf_FirstOrder_Sm SP_HighShelf_SecondOrder_Sm)
    foreach(_variant _N _N_D)
        oxcui_add_resource(${_image}${_variant} PNG ${_image}${_variant}.png)
    endforeach()
endforeach()

add_executable(oxcui_draw_images EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/draw_images.cpp)
target_link_libraries(oxcui_draw_images PRIVATE PkgConfig::CAIRO)
oxcui_set_warnings(oxcui_draw_images)
