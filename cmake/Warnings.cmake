# oxcui_set_warnings(target): the project's warning set; errors when OXCUI_WERROR is on.
function(oxcui_set_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
    if(OXCUI_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# oxcui_require_sources(target): while a product has no sources of its own yet, gives it an
# empty translation unit so the tree still configures and builds.
function(oxcui_require_sources target)
    get_target_property(srcs ${target} SOURCES)
    if(NOT srcs)
        set(empty ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
        if(NOT EXISTS ${empty})
            file(WRITE ${empty} "// Generated: ${target} has no sources yet.\n")
        endif()
        target_sources(${target} PRIVATE ${empty})
    endif()
endfunction()
