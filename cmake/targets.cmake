# A folder is a library: its sources are the files that lie directly in it, and its target is named
# after its path ("payroll/core/screens" is payroll_core_screens).

add_library(project_options INTERFACE)
target_include_directories(project_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(project_options INTERFACE
    -Wall -Wextra -Werror -Wno-missing-field-initializers
    # GCC 12 reports overlaps and overflows that do not exist in plain std::string code.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-maybe-uninitialized>
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

# Sets `target` and `sources` for a folder. A source named *_posix.cpp or *_win32.cpp is built on
# its own system only; main.cpp belongs to a program, not to the library.
macro(describe_folder folder)
    string(REPLACE "/" "_" target ${folder})
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "_posix\\.cpp$")
    else()
        list(FILTER sources EXCLUDE REGEX "_win32\\.cpp$")
    endif()
endmacro()

# folder_library(<folder> <libraries it may use>...)
function(folder_library folder)
    describe_folder(${folder})
    if(sources)
        add_library(${target} STATIC ${sources})
        target_link_libraries(${target} PUBLIC project_options ${ARGN})
    else()
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE project_options ${ARGN})
    endif()
endfunction()

# folder_program(<folder> <file name> <libraries>...): the main.cpp of a folder, built into bin/ as
# the target <folder>_program.
function(folder_program folder name)
    add_executable(${folder}_program ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
    target_link_libraries(${folder}_program PRIVATE ${ARGN})
    set_target_properties(${folder}_program PROPERTIES
        OUTPUT_NAME ${name} RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    if(name MATCHES "\\.EXE$")
        set_target_properties(${folder}_program PROPERTIES SUFFIX "")
    endif()
endfunction()

# folder_tests(<folder> <libraries>...): the tests of tests/<folder>, as one program. A main.cpp
# among them is a second program, which they find through testChild().
function(folder_tests folder)
    describe_folder(tests/${folder})
    if(NOT sources)
        return()
    endif()
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARGN})

    if(EXISTS ${PROJECT_SOURCE_DIR}/tests/${folder}/main.cpp)
        add_executable(${target}_child ${PROJECT_SOURCE_DIR}/tests/${folder}/main.cpp)
        target_link_libraries(${target}_child PRIVATE ${ARGN})
        add_dependencies(${target} ${target}_child)
    endif()

    if(CMAKE_CROSSCOMPILING)
        # One test for the whole program: listing its cases would start Wine before its fixture.
        # Under Wine every file call costs several times as much, so the fault sweeps take minutes.
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 900)
    else()
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120)
    endif()
endfunction()

# desktop_program(<folder> <description> [CONSOLE]): on Windows, the program of a folder carries the
# icon XUD_WINDOWS_ICON, when it is given, and its version, and opens no console unless it is one
# for the command prompt.
set(XUD_WINDOWS_ICON "" CACHE FILEPATH "The programs' icon on Windows")
function(desktop_program folder description)
    if(NOT WIN32)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 2 arg "CONSOLE" "" "")
    set(program ${folder}_program)
    get_target_property(file_name ${program} OUTPUT_NAME)
    if(NOT file_name MATCHES "\\.EXE$")
        string(APPEND file_name ".exe")
    endif()
    set(icon "")
    if(XUD_WINDOWS_ICON)
        set(icon "1 ICON \"${XUD_WINDOWS_ICON}\"")
    endif()
    string(REPLACE "." "," version_numbers "${PROJECT_VERSION}.0")
    configure_file(${PROJECT_SOURCE_DIR}/cmake/program.rc.in ${program}.rc @ONLY)
    target_sources(${program} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc)
    if(NOT arg_CONSOLE)
        set_target_properties(${program} PROPERTIES WIN32_EXECUTABLE ON)
    endif()
endfunction()
