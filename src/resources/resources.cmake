# The library's embedded resources. UI node archives are generated at build time from their
# compact descriptions in archives/ by tools/make_archive.py; everything listed here is
# embedded into oxcui_objects as one table, oxcuiModuleResources, that the module registers
# under its handle. Resource names are stored in upper case (lookups ignore case).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(OXCUI_ARCHIVE_TOOL ${CMAKE_CURRENT_LIST_DIR}/tools/make_archive.py)
set(OXCUI_ARCHIVE_DIR ${CMAKE_CURRENT_BINARY_DIR}/archives)
set(OXCUI_RESOURCE_ENTRIES)
set(OXCUI_ARCHIVE_FILES)
file(MAKE_DIRECTORY ${OXCUI_ARCHIVE_DIR})

# oxcui_add_archive(<name>): generates archives/<name>.xml from archives/<name>.uinode and
# embeds it as resource <NAME> of type XML.
macro(oxcui_add_archive name)
    set(_src ${CMAKE_CURRENT_LIST_DIR}/archives/${name}.uinode)
    set(_out ${OXCUI_ARCHIVE_DIR}/${name}.xml)
    add_custom_command(OUTPUT ${_out}
        COMMAND Python3::Interpreter ${OXCUI_ARCHIVE_TOOL} ${_src} ${_out}
        DEPENDS ${_src} ${OXCUI_ARCHIVE_TOOL}
        COMMENT "Generating UI node archive ${name}"
        VERBATIM)
    string(TOUPPER ${name} _upper)
    list(APPEND OXCUI_RESOURCE_ENTRIES ${_upper} XML ${_out})
    list(APPEND OXCUI_ARCHIVE_FILES ${_out})
endmacro()

# oxcui_add_resource(<name> <type> <file>): embeds a file as it is (images, scripts).
macro(oxcui_add_resource name type file)
    string(TOUPPER ${name} _upper)
    list(APPEND OXCUI_RESOURCE_ENTRIES ${_upper} ${type} ${CMAKE_CURRENT_LIST_DIR}/${file})
endmacro()

# UI node archives, one per coded view.
oxcui_add_archive(StereoExpander)
oxcui_add_archive(Amplify)
oxcui_add_archive(PitchShift)
oxcui_add_archive(Doppler)
oxcui_add_archive(NotchFilter)
oxcui_add_archive(AutoPitchCorrect)
oxcui_add_archive(GraphicPhaseShifter)
oxcui_add_archive(FFTFilter)
oxcui_add_archive(ScientificFilter)

# The Doppler path and reset images (normal and dark variants).
include(${CMAKE_CURRENT_LIST_DIR}/images/images.cmake)

# The panel scripts of the script-driven views.
include(${CMAKE_CURRENT_LIST_DIR}/panels/panels.cmake)

oxcui_embed_resources(oxcui_objects TABLE oxcuiModuleResources RESOURCES ${OXCUI_RESOURCE_ENTRIES})

# All archives, for tests and the fuzz corpus.
add_custom_target(oxcui_archives DEPENDS ${OXCUI_ARCHIVE_FILES})
set(OXCUI_ARCHIVE_DIR ${OXCUI_ARCHIVE_DIR} CACHE INTERNAL "Generated UI node archives")
