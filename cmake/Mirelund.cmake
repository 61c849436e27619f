# Build helpers shared by every folder. Each folder is one library whose sources are the .cpp files
# below it, so adding a file never means touching a CMakeLists.

# mirelund_library(NAME DIR <dir> [RECURSE] [EXCLUDE <subdir>...] [DEPS <targets>...] [INCLUDES_ONLY <folder>...])
# INCLUDES_ONLY: the folders whose headers the library's files may include; the build stops on any other.
function(mirelund_library name)
    cmake_parse_arguments(ARG "RECURSE" "DIR" "DEPS;EXCLUDE;INCLUDES_ONLY" ${ARGN})
    set(dir "${CMAKE_SOURCE_DIR}/${ARG_DIR}")
    if(ARG_RECURSE)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    else()
        file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    endif()
    foreach(excluded IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${dir}/${excluded}/")
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
        target_link_libraries(${name} PUBLIC ${ARG_DEPS} mirelund_options)
    else()
        # Header-only (or not started yet): still a target that others can link.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
        target_link_libraries(${name} INTERFACE ${ARG_DEPS} mirelund_options)
    endif()
    if(ARG_INCLUDES_ONLY)
        mirelund_include_boundary(${name} "${ARG_DIR}" "${ARG_INCLUDES_ONLY}")
        # Kept for the boundary tests, which plant a wrong include against the same list.
        set_property(GLOBAL PROPERTY MIRELUND_INCLUDES_ONLY_${name} "${ARG_INCLUDES_ONLY}")
    endif()
endfunction()

# Checks the includes of a library's folder before it compiles (see CheckIncludes.cmake).
function(mirelund_include_boundary name dir allowed)
    set(root "${CMAKE_SOURCE_DIR}/${dir}")
    file(GLOB_RECURSE checked CONFIGURE_DEPENDS "${root}/*.h" "${root}/*.cpp")
    set(stamp "${CMAKE_BINARY_DIR}/include-boundaries/${name}.stamp")
    add_custom_command(OUTPUT "${stamp}"
                       COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DDIR=${root} "-DALLOWED=${allowed}"
                               -DSTAMP=${stamp} -P "${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake"
                       DEPENDS ${checked} "${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake"
                       COMMENT "Include boundary of ${dir}" VERBATIM)
    add_custom_target(${name}_include_boundary DEPENDS "${stamp}")
    add_dependencies(${name} ${name}_include_boundary)
endfunction()

# mirelund_tests(NAME DIR <tests/dir> [DEPS <targets>...]): one GoogleTest executable per test folder.
function(mirelund_tests name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    if(NOT MIRELUND_TESTS)
        return()
    endif()
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${ARG_DIR}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} mirelund_test_common GTest::gtest GTest::gmock GTest::gtest_main
                                          mirelund_options)
    # A test that falls back to the default data folder must never touch the player's own saves.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
                         PROPERTIES TIMEOUT 300 ENVIRONMENT "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data-home")
endfunction()
