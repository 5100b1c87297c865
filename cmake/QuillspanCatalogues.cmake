# quillspan_add_catalogues(<name> PREFIX <resource prefix> SOURCES <dir>... TS <file.ts>...)
#
# Compiles Qt Linguist catalogues to .qm files (qt5_add_translation) and
# those into an object library <name> that embeds them under the resource
# prefix, e.g. ":/quillspan/translations/quillspan_zh_CN.qm"; its static
# initializers register them while the program or library holding the
# objects is loaded. <name>_QM_FILES lists the .qm files for the caller.
#
# The build target `lupdate` brings every such set of catalogues up to date
# with the sources in its <dir>s: new texts come in unfinished, translations
# stay, and texts no longer used are kept as vanished.

set(QUILLSPAN_CATALOGUES_QRC_IN ${CMAKE_CURRENT_LIST_DIR}/catalogues.qrc.in)

function(quillspan_add_catalogues name)
    cmake_parse_arguments(arg "" "PREFIX" "SOURCES;TS" ${ARGN})
    qt5_add_translation(qm_files ${arg_TS})

    set(prefix ${arg_PREFIX})
    set(entries)
    foreach(qm IN LISTS qm_files)
        get_filename_component(file ${qm} NAME)
        string(APPEND entries "    <file>${file}</file>\n")
    endforeach()
    # Beside the .qm files; rewritten only when the list changes.
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
    configure_file(${QUILLSPAN_CATALOGUES_QRC_IN} ${qrc} @ONLY)
    qt5_add_resources(sources ${qrc})
    add_library(${name} OBJECT ${sources})
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_link_libraries(${name} PRIVATE Qt5::Core)
    set(${name}_QM_FILES ${qm_files} PARENT_SCOPE)

    if(NOT TARGET lupdate)
        add_custom_target(lupdate)
    endif()
    add_custom_target(lupdate_${name}
        COMMAND Qt5::lupdate -silent -locations none -extensions cpp,h,qml ${arg_SOURCES} -ts ${arg_TS}
        COMMENT "Refreshing the catalogues of ${name} from the sources"
        VERBATIM)
    add_dependencies(lupdate lupdate_${name})
endfunction()
