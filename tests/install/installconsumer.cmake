# Installs the build into a staging prefix, then configures, builds and runs
# the consumer in consumer/ against it, the way a host would use the package.
# Run with cmake -P; ctest passes the variables below (see CMakeLists.txt).
#
#   BUILD_DIR      the project's build directory, already built
#   WORK_DIR       scratch directory: the prefix and the consumer's build go there
#   CONSUMER_DIR   the consumer's sources
#   LIBDIR, INCLUDEDIR, DATADIR  CMAKE_INSTALL_LIBDIR, _INCLUDEDIR and _DATADIR of the build
#   GENERATOR, CXX_COMPILER, BUILD_TYPE, CXX_FLAGS, LINKER_FLAGS
#                  as the project was built: a sanitizer build's library needs
#                  a program built with the same sanitizers

foreach(var BUILD_DIR WORK_DIR CONSUMER_DIR LIBDIR INCLUDEDIR DATADIR GENERATOR CXX_COMPILER)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "installconsumer.cmake: ${var} is not set")
    endif()
endforeach()

set(prefix ${WORK_DIR}/prefix)
set(consumer_build ${WORK_DIR}/consumer-build)
file(REMOVE_RECURSE ${prefix} ${consumer_build})

function(run what)
    execute_process(COMMAND ${ARGN}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output
        TIMEOUT 240)
    message("${output}")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${what} failed: ${result}")
    endif()
    set(last_output "${output}" PARENT_SCOPE)
endfunction()

run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# The package, both libraries and the headers a host includes, generated
# export headers among them, in the GNU layout.
foreach(file
        ${LIBDIR}/cmake/Quillspan/QuillspanConfig.cmake
        ${LIBDIR}/cmake/Quillspan/QuillspanConfigVersion.cmake
        ${LIBDIR}/cmake/Quillspan/QuillspanTargets.cmake
        ${LIBDIR}/libquillspan.so
        ${LIBDIR}/libquillspan_hostkit.so
        ${INCLUDEDIR}/quillspan/quillspan_export.h
        ${INCLUDEDIR}/quillspan/hostkit_export.h
        ${INCLUDEDIR}/quillspan/lmthumbnailpanel.h
        ${INCLUDEDIR}/quillspan/lmbottomstatusbar.h
        ${INCLUDEDIR}/quillspan/lmwidgethelper.h
        ${INCLUDEDIR}/quillspan/ilmpresentation.h
        ${INCLUDEDIR}/quillspan/lmprepareprogressbar.h
        ${INCLUDEDIR}/quillspan/lmtranslations.h
        ${DATADIR}/quillspan/translations/quillspan_en.qm
        ${DATADIR}/quillspan/translations/quillspan_zh_CN.qm
        ${DATADIR}/quillspan/translations/quillspan_mn.qm)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

run("consumer configure" ${CMAKE_COMMAND}
    -S ${CONSUMER_DIR} -B ${consumer_build}
    -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}")
run("consumer build" ${CMAKE_COMMAND} --build ${consumer_build})
run("consumer run" ${consumer_build}/consumer)

if(NOT last_output MATCHES "consumer: bottom bar shown, page label \"[^\"]*2/7\"")
    message(FATAL_ERROR "the consumer did not show the bottom bar")
endif()
