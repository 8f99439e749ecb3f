# wex_add_layer(<name> FOLDERS <folder of src/>...)
#
# A static library of all sources in the folders. Its include directory holds links to those folders
# and nothing else, so that including a layer which a target does not link fails to compile.
function(wex_add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" FOLDERS)
  set(include_root ${PROJECT_BINARY_DIR}/include/${name}_layer)
  file(MAKE_DIRECTORY ${include_root})
  add_library(${name} STATIC)
  target_include_directories(${name} PUBLIC ${include_root})
  foreach(folder IN LISTS layer_FOLDERS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    target_sources(${name} PRIVATE ${sources})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_root}/${folder} SYMBOLIC)
  endforeach()
endfunction()
