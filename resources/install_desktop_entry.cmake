# Writes the desktop entry at install time, when the prefix is known, so that
# the menu starts the installed program wherever it was put.
# Expects DESKTOP_TEMPLATE, DESKTOP_NAME, APPS_DIR and BIN_DIR (relative to
# the prefix).
# A relative prefix is taken from the current directory, as file(INSTALL)
# takes it: the entry must name the program wherever the menu starts it.
set(prefix "${CMAKE_INSTALL_PREFIX}")
cmake_path(ABSOLUTE_PATH prefix)
set(program "${prefix}/${BIN_DIR}/macierz-odwrotna")
# Inside double quotes the desktop format reserves ", `, $ and \.
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${program}")
file(READ "${DESKTOP_TEMPLATE}" entry)
string(REPLACE "@EXEC@" "\"${quoted}\"" entry "${entry}")
set(installed "${prefix}/${APPS_DIR}/${DESKTOP_NAME}")
set(target "$ENV{DESTDIR}${installed}")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${entry}")
# file(WRITE) leaves no trace in install_manifest.txt, which file(INSTALL)
# fills; like its entries, this one leaves DESTDIR out.
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${installed}")
