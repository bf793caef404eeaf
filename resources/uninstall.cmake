# `make uninstall`: removes the files that `cmake --install` put under PREFIX,
# as the build tree's record of that prefix lists them
# (resources/install_record.cmake), and nothing else. Directories stay, the
# ones the install made too: any of them may have been there before, or hold
# other files by now.
#
#   cmake -DBUILD_DIR=<build tree> -DPREFIX=<prefix> -P resources/uninstall.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/install_record.cmake")

if("${BUILD_DIR}" STREQUAL "" OR "${PREFIX}" STREQUAL "")
    message(FATAL_ERROR "Usage: cmake -DBUILD_DIR=<build tree> -DPREFIX=<prefix> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
cmake_path(ABSOLUTE_PATH BUILD_DIR)
install_record_locate("${PREFIX}" "${BUILD_DIR}")
if(NOT EXISTS "${INSTALL_RECORD}")
    message(FATAL_ERROR "Nothing to uninstall: the build tree ${BUILD_DIR} "
        "has no record of an install into $ENV{DESTDIR}${PREFIX}")
endif()

# Every path is checked before anything goes: one outside the prefix (after
# .. is resolved) means the record is not what an install here wrote.
install_record_read("${INSTALL_RECORD}" recorded)
set(files "")
set(outside "")
foreach(path IN LISTS recorded)
    cmake_path(NORMAL_PATH path)
    string(FIND "${path}" "${INSTALL_ROOT}/" at)
    if(at EQUAL 0)
        list(APPEND files "${path}")
    else()
        list(APPEND outside "${path}")
    endif()
endforeach()
if(outside)
    list(JOIN outside "\n  " listed)
    message(FATAL_ERROR "Removed nothing: the record ${INSTALL_RECORD} "
        "names paths outside $ENV{DESTDIR}${PREFIX}:\n  ${listed}")
endif()

set(left "")
foreach(path IN LISTS files)
    if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
        message(STATUS "Keeping the directory: ${path}")
    elseif(EXISTS "${path}" OR IS_SYMLINK "${path}")
        message(STATUS "Removing: ${path}")
        file(REMOVE "${path}")
        # file(REMOVE) does not say when it fails.
        if(EXISTS "${path}" OR IS_SYMLINK "${path}")
            list(APPEND left "${path}")
        endif()
    else()
        message(STATUS "Already gone: ${path}")
    endif()
endforeach()
if(left)
    # The record stays, so that another run can finish the job.
    list(JOIN left "\n  " listed)
    message(FATAL_ERROR "Could not remove:\n  ${listed}")
endif()
file(REMOVE "${INSTALL_RECORD}")
