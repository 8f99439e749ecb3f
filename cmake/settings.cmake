# The game's settings. Change one with `cmake --preset release -DWEX_<NAME>=<value>`.
set(WEX_VERSION ${PROJECT_VERSION} CACHE STRING "The version that the game shows and tells its peers")
set(WEX_ROOM_APP_ID "6f1d2c84-53b7-4e0a-9c35-a7e41b08d962" CACHE STRING
  "What the game calls itself to the room service")

configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.h.in include/settings/settings.h @ONLY ESCAPE_QUOTES)
add_library(settings INTERFACE)
target_include_directories(settings INTERFACE ${PROJECT_BINARY_DIR}/include/settings)
