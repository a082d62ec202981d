# oxcui_embed_resources(<target> TABLE <symbol> RESOURCES <name> <type> <file> [<name> <type> <file>]...)
#
# Embeds files into <target> as a table of platform::EmbeddedResource entries named <symbol>
# (with <symbol>Count holding its length). The table is regenerated whenever a file changes;
# files may themselves be outputs of custom commands (generated archives). The library
# registers the table under its module handle, so lookups never touch the file system.
set(OXCUI_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedResourcesScript.cmake)

function(oxcui_embed_resources target)
    cmake_parse_arguments(ARG "" "TABLE" "RESOURCES" ${ARGN})
    list(LENGTH ARG_RESOURCES count)
    math(EXPR rem "${count} % 3")
    if(NOT rem EQUAL 0)
        message(FATAL_ERROR "oxcui_embed_resources: RESOURCES takes triples of name, type and file")
    endif()
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${ARG_TABLE}.cpp)
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${ARG_TABLE}.list)
    set(files)
    set(lines)
    math(EXPR last "${count} - 1")
    foreach(i RANGE 0 ${last} 3)
        math(EXPR t "${i} + 1")
        math(EXPR f "${i} + 2")
        list(GET ARG_RESOURCES ${i} name)
        list(GET ARG_RESOURCES ${t} type)
        list(GET ARG_RESOURCES ${f} file)
        if(NOT IS_ABSOLUTE ${file})
            set(file ${CMAKE_CURRENT_SOURCE_DIR}/${file})
        endif()
        list(APPEND files ${file})
        string(APPEND lines "${name}|${type}|${file}\n")
    endforeach()
    file(GENERATE OUTPUT ${list_file} CONTENT "${lines}")
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -DLIST=${list_file} -DOUT=${out} -DTABLE=${ARG_TABLE}
                -P ${OXCUI_EMBED_SCRIPT}
        DEPENDS ${files} ${list_file} ${OXCUI_EMBED_SCRIPT}
        COMMENT "Embedding resources into ${ARG_TABLE}"
        VERBATIM)
    target_sources(${target} PRIVATE ${out})
endfunction()
