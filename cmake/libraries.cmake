find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
pkg_check_modules(SOUND REQUIRED IMPORTED_TARGET openal vorbisfile)
pkg_check_modules(STORAGE REQUIRED IMPORTED_TARGET sqlite3 libcrypto)
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)

add_library(net_libraries INTERFACE)
target_link_libraries(net_libraries INTERFACE
  PkgConfig::ENET nlohmann_json::nlohmann_json Threads::Threads)

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE
  PkgConfig::SDL PkgConfig::SOUND PkgConfig::STORAGE
  box2d::box2d nlohmann_json::nlohmann_json Threads::Threads
  backtrace) # comes with g++, and turns an address into a file and a line

# Its header lies among g++'s own, where tools built on clang, such as an editor's, do not look.
find_path(BACKTRACE_FOLDER backtrace.h HINTS ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES} REQUIRED)
set_source_files_properties(src/platform/log.cpp
  PROPERTIES COMPILE_OPTIONS -idirafter${BACKTRACE_FOLDER})
