# Installs the build in BUILD into PREFIX, named from its parent folder, and looks at what arrived.
file(REMOVE_RECURSE "${PREFIX}")
get_filename_component(parent "${PREFIX}" DIRECTORY)
get_filename_component(name "${PREFIX}" NAME)
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${name}"
  WORKING_DIRECTORY "${parent}" OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()

foreach(file bin/wex bin/wex-rooms share/icons/hicolor/256x256/apps/wex.png
             share/applications/wex.desktop)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(SEND_ERROR "${file} is not installed")
  endif()
endforeach()

file(GLOB_RECURSE built LIST_DIRECTORIES false RELATIVE "${BUILD}/data" "${BUILD}/data/*")
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}/share/wex"
  "${PREFIX}/share/wex/*")
if(NOT built OR NOT built STREQUAL installed)
  message(SEND_ERROR "share/wex does not hold the data folder, file for file")
endif()

file(STRINGS "${PREFIX}/share/applications/wex.desktop" exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=\"${PREFIX}/bin/wex\"")
  message(SEND_ERROR "The desktop entry does not name the installed program: ${exec}")
endif()

execute_process(COMMAND "${PREFIX}/bin/wex-rooms" --help
  OUTPUT_VARIABLE help RESULT_VARIABLE failed)
if(failed OR NOT help MATCHES "^Usage: wex-rooms ")
  message(SEND_ERROR "The installed wex-rooms does not answer --help")
endif()

# The game finds its data before it opens its window, so without a display it gets that far.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
          "HOME=${PREFIX}" "XDG_DATA_HOME=${PREFIX}/saves" "${PREFIX}/bin/wex"
  WORKING_DIRECTORY "${PREFIX}" ERROR_VARIABLE said OUTPUT_VARIABLE said TIMEOUT 60)
if(NOT said MATCHES "Cannot open a window")
  message(SEND_ERROR "The installed game did not get as far as its window: ${said}")
endif()
