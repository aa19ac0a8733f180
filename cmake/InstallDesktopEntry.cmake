# Writes the launcher's desktop entry at install time, when the prefix is
# known (`cmake --install --prefix` chooses it then):
#   TEMPLATE: the entry with @DESKTOP_EXEC@ and @DESKTOP_ICON@
#   OUTPUT:   where the entry is written before it is installed
#   ICON:     the icon's path below the prefix
# The entry names the installed launcher and icon by their full paths, so it
# works from any folder.

# A path as one argument of Exec: quoted, with the characters the quotes keep
# special escaped, then escaped once more as a desktop entry string.
function(exec_argument out path)
  string(REPLACE "\\" "\\\\" arg "${path}")
  foreach(special "\"" "`" "$")
    string(REPLACE "${special}" "\\${special}" arg "${arg}")
  endforeach()
  string(REPLACE "%" "%%" arg "${arg}")
  string(REPLACE "\\" "\\\\" arg "\"${arg}\"")
  set(${out} "${arg}" PARENT_SCOPE)
endfunction()

exec_argument(DESKTOP_EXEC "${CMAKE_INSTALL_PREFIX}/launcher")
string(REPLACE "\\" "\\\\" DESKTOP_ICON "${CMAKE_INSTALL_PREFIX}/${ICON}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
file(INSTALL "${OUTPUT}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
