# Every static library of the project links alone with the libraries that it
# declares. Each goes whole into an empty program (every member, needed or
# not), so that a symbol that none of its declared libraries defines stops
# the link; a library that relies on another one linked beside it fails
# here, by name, rather than in whichever program happens to link it alone.
# One test per library builds its program.

# The static libraries defined in `dir` and the directories below it.
function(collect_static_libraries dir out)
    set(found)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "STATIC_LIBRARY")
            list(APPEND found ${target})
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        collect_static_libraries(${subdir} below)
        list(APPEND found ${below})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

set(empty_main ${CMAKE_BINARY_DIR}/links_alone/empty_main.cpp)
file(CONFIGURE OUTPUT ${empty_main} CONTENT "int main()\n{\n    return 0;\n}\n")

collect_static_libraries(${CMAKE_SOURCE_DIR} libraries)
foreach(library IN LISTS libraries)
    set(program links_alone_${library})
    add_executable(${program} EXCLUDE_FROM_ALL ${empty_main})
    target_link_libraries(${program} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/links_alone)
    add_test(NAME ${program} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${program})
    # The builds take turns: two at once in one tree would race.
    set_tests_properties(${program} PROPERTIES TIMEOUT 300 RESOURCE_LOCK build_tree)
endforeach()
