# The game's settings. Change one with `cmake --preset release -DWEX_<NAME>=<value>`.
set(WEX_VERSION ${PROJECT_VERSION} CACHE STRING "The version that the game shows and tells its peers")

configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.h.in include/settings/settings.h @ONLY ESCAPE_QUOTES)
add_library(settings INTERFACE)
target_include_directories(settings INTERFACE ${PROJECT_BINARY_DIR}/include/settings)
