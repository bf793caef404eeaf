# The record of the files that `cmake --install` put under one prefix, which
# resources/uninstall.cmake removes. install_manifest.txt cannot be that
# record: the build tree has one, and every install rewrites it, the tests'
# installs into temporary prefixes too. So the build tree keeps a record per
# prefix, in install-records/, named by a hash of the prefix (any path, with
# spaces or not, gives a plain file name). It stays in the build tree rather
# than the prefix so that uninstalling leaves nothing of ours there but
# directories.
#
# One path a line, with DESTDIR in front when the install had one: a staged
# install gets a record of its own and never stands in for a real one.

# `cmake -P` sets no policies; functions keep the ones they are defined
# under (here: list() keeps empty items, CMP0007).
cmake_policy(VERSION 3.25)

# Sets INSTALL_ROOT, the absolute normalized prefix without a final slash
# (DESTDIR in front), and INSTALL_RECORD, the path of its record.
function(install_record_locate prefix build_dir)
    cmake_path(ABSOLUTE_PATH prefix)
    set(root "$ENV{DESTDIR}${prefix}")
    cmake_path(NORMAL_PATH root)
    string(REGEX REPLACE "/+$" "" root "${root}")
    string(MD5 key "${root}")
    set(INSTALL_ROOT "${root}" PARENT_SCOPE)
    set(INSTALL_RECORD "${build_dir}/install-records/${key}.txt" PARENT_SCOPE)
endfunction()

# file(STRINGS) would split non-ASCII names, so the lines are cut by hand;
# the last may or may not end with a newline.
function(install_record_read record out)
    file(READ "${record}" text)
    string(REPLACE "\n" ";" lines "${text}")
    list(REMOVE_ITEM lines "")
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The last install rule: adds this install's files to the prefix's record.
# What earlier installs there listed stays, so that a file which a later
# version no longer installs is still removed.
function(install_record_write build_dir)
    install_record_locate("${CMAKE_INSTALL_PREFIX}" "${build_dir}")
    set(files "${CMAKE_INSTALL_MANIFEST_FILES}")
    list(TRANSFORM files PREPEND "$ENV{DESTDIR}")
    if(EXISTS "${INSTALL_RECORD}")
        install_record_read("${INSTALL_RECORD}" earlier)
        list(PREPEND files ${earlier})
        list(REMOVE_DUPLICATES files)
    endif()
    list(JOIN files "\n" text)
    file(WRITE "${INSTALL_RECORD}" "${text}\n")
endfunction()
