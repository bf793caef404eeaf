# Writes the desktop entry at install time, when the prefix is known, so that
# the menu starts the installed program wherever it was put.
# Expects DESKTOP_TEMPLATE, DESKTOP_NAME, APPS_DIR and BIN_DIR (relative to
# the prefix).
set(program "${CMAKE_INSTALL_PREFIX}/${BIN_DIR}/macierz-odwrotna")
# Inside double quotes the desktop format reserves ", `, $ and \.
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" quoted "${program}")
file(READ "${DESKTOP_TEMPLATE}" entry)
string(REPLACE "@EXEC@" "\"${quoted}\"" entry "${entry}")
set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${APPS_DIR}/${DESKTOP_NAME}")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${entry}")
