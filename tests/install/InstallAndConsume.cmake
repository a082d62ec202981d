# Installs the build into a fresh prefix, builds the consumer project against that prefix alone
# and runs it. Run with cmake -P and:
#   BUILD_DIR   the build to install          PREFIX     the prefix to install into
#   CONSUMER    the consumer's source folder  WORK       the consumer's build folder
#   GENERATOR, CXX_COMPILER, CXX_FLAGS, LINKER_FLAGS     how the consumer is built (the flags of
#                                                        the build, so sanitizers match)
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "failed (${result}): ${command}")
    endif()
endfunction()

file(REMOVE_RECURSE ${PREFIX} ${WORK})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})
# Nothing but the prefix: no library path, no package registry, no build folders.
unset(ENV{LD_LIBRARY_PATH})
run(${CMAKE_COMMAND} -S ${CONSUMER} -B ${WORK} -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${PREFIX} -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}")
run(${CMAKE_COMMAND} --build ${WORK})
run(${WORK}/consumer)
