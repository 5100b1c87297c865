# Installs the module and the host-kit library with their headers and an
# exported CMake package, so that a host writes
#
#     find_package(Quillspan REQUIRED)
#     target_link_libraries(host PRIVATE Quillspan::Quillspan)
#
# Included from src/CMakeLists.txt once every subsystem has added its sources.

include(CMakePackageConfigHelpers)

set(QUILLSPAN_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Quillspan)
set(QUILLSPAN_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/quillspan)
set(QUILLSPAN_INSTALL_TRANSLATIONSDIR ${CMAKE_INSTALL_DATADIR}/quillspan/translations)

# Every header a target lists among its sources is public: the widgets are
# exported classes and the host implements the interfaces. Taking the list
# from the targets means a header added to a subsystem is installed too.
function(quillspan_public_headers target out)
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    set(headers)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.h$")
            get_filename_component(source ${source} ABSOLUTE BASE_DIR ${dir})
            list(APPEND headers ${source})
        endif()
    endforeach()
    set(${out} ${headers} PARENT_SCOPE)
endfunction()

quillspan_public_headers(quillspan quillspan_headers)
quillspan_public_headers(quillspan_hostkit hostkit_headers)
set_target_properties(quillspan PROPERTIES
    PUBLIC_HEADER "${quillspan_headers};${CMAKE_CURRENT_BINARY_DIR}/quillspan_export.h")
set_target_properties(quillspan_hostkit PROPERTIES
    PUBLIC_HEADER "${hostkit_headers};${CMAKE_CURRENT_BINARY_DIR}/hostkit/hostkit_export.h")

install(TARGETS quillspan quillspan_hostkit
    EXPORT QuillspanTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    PUBLIC_HEADER DESTINATION ${QUILLSPAN_INSTALL_INCLUDEDIR})

install(EXPORT QuillspanTargets
    NAMESPACE Quillspan::
    DESTINATION ${QUILLSPAN_INSTALL_CMAKEDIR})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/QuillspanConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/QuillspanConfig.cmake
    INSTALL_DESTINATION ${QUILLSPAN_INSTALL_CMAKEDIR}
    PATH_VARS QUILLSPAN_INSTALL_TRANSLATIONSDIR)
# Until 1.0 a minor release may change the interfaces a host implements.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/QuillspanConfigVersion.cmake
    VERSION ${PROJECT_VERSION}
    COMPATIBILITY SameMinorVersion)
install(FILES
    ${CMAKE_CURRENT_BINARY_DIR}/QuillspanConfig.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/QuillspanConfigVersion.cmake
    DESTINATION ${QUILLSPAN_INSTALL_CMAKEDIR})

# Translation catalogues: whoever compiles the .qm files (qt5_add_translation)
# lists them in QUILLSPAN_QM_FILES before this file is included, from
# src/CMakeLists.txt or with PARENT_SCOPE from a subdirectory of it.
if(QUILLSPAN_QM_FILES)
    install(FILES ${QUILLSPAN_QM_FILES}
        DESTINATION ${QUILLSPAN_INSTALL_TRANSLATIONSDIR})
endif()
