# Run by `cmake --install`. The desktop entry names the installed program by its whole path, since
# a desktop session that began before the prefix's bin folder existed does not look there.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE) # as file(INSTALL) reads it
set(program "${prefix}/bin/wex")
if(program MATCHES "\n")
  message(FATAL_ERROR "A desktop entry cannot name a program whose path has a line break")
endif()
# The entry's own quoting: % is doubled, and a path with a reserved character is put in double
# quotes, where " ` $ and \ take a backslash, and the file then writes every backslash twice.
string(REPLACE "%" "%%" program "${program}")
if(program MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
  string(REPLACE "\\" "\\\\" program "${program}")
  set(program "\"${program}\"")
endif()

file(READ "${WEX_DESKTOP_ENTRY}" entry)
if(NOT entry MATCHES "\nExec=wex\n")
  message(FATAL_ERROR "${WEX_DESKTOP_ENTRY} has no line Exec=wex")
endif()
string(REPLACE "\nExec=wex\n" "\nExec=${program}\n" entry "${entry}")
file(WRITE "${WEX_INSTALL_STAGING}/wex.desktop" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
  FILES "${WEX_INSTALL_STAGING}/wex.desktop")
