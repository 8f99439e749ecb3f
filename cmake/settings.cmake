# The game's settings. Change one with `cmake --preset release -DWEX_<NAME>=<value>`.
set(WEX_VERSION ${PROJECT_VERSION} CACHE STRING "The version that the game shows and tells its peers")
set(WEX_ROOM_APP_ID "6f1d2c84-53b7-4e0a-9c35-a7e41b08d962" CACHE STRING
  "What the game calls itself to the room service")
set(WEX_ROOM_SERVER "" CACHE STRING
  "The room server, as name or name:port; when empty it is looked for on this machine and the LAN")

# Profiles saved under one set of check keys read as new under another.
set(WEX_CHECK_PRIVATE_KEY "t7Hq2VxLm9RbK4wZc8NfY3gDs6Jp" CACHE STRING
  "28 letters and digits, mixed into the check of every stored value")
set(WEX_CHECK_KEYS "b4Tn8QeW;Zr61kMxa;h9CuP2vL;3sGd7YoE;mA5jX0fi" CACHE STRING
  "Five keys of 8 letters and digits, one of which is mixed into each check")
set(WEX_CIPHER_VECTOR "k3w9z1mq7d5tx2vb" CACHE STRING
  "The string cipher's initialisation vector: 16 lower-case letters and digits")
set(WEX_CIPHER_PHRASE "No zombie has ever had a bath" CACHE STRING
  "A pass phrase for the string cipher")
set(WEX_REPORT_ADDRESS "" CACHE STRING "The address of the debug-report service")
set(WEX_LOCAL_REPORT_ADDRESS "" CACHE STRING "The same on a developer's own computer")
set(WEX_FEEDBACK_MAILBOX "" CACHE STRING "Where a feedback mail is addressed")

foreach(index RANGE 4)
  list(GET WEX_CHECK_KEYS ${index} check_key_${index})
endforeach()
set(WEX_SOCIAL_APP_ID 0 CACHE STRING "The number that the social network has issued for the game")

configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.h.in include/settings/settings.h @ONLY ESCAPE_QUOTES)
add_library(settings INTERFACE)
target_include_directories(settings INTERFACE ${PROJECT_BINARY_DIR}/include/settings)
