# Compiles two clones of a small project through the build's own launcher, with a cache of their
# own in SCRATCH. Neither may take an object from the other that it would not have compiled itself:
# not when the second holds a header that the include path finds before the first's, and not when
# the second takes warnings as errors and the first compiled the same file with a warning.
file(REMOVE_RECURSE "${SCRATCH}")
foreach(clone one two)
  file(WRITE "${SCRATCH}/${clone}/plain.cpp" "#include \"value.h\"\nint Plain() { return Value(); }\n")
  file(WRITE "${SCRATCH}/${clone}/warns.cpp" "int Warns() { int unused = 0; return 1; }\n")
  file(WRITE "${SCRATCH}/${clone}/lib/value.h" "inline int Value() { return 1; }\n")
  file(MAKE_DIRECTORY "${SCRATCH}/${clone}/first")
endforeach()
file(WRITE "${SCRATCH}/two/first/value.h" "#error the header of this clone was read\n")
set(ENV{CCACHE_DIR} "${SCRATCH}/cache")
string(REPLACE "|" ";" launcher "${LAUNCHER}")

# compile(clone file flag...): sets `passed` to whether it compiled.
function(compile clone file)
  set(folder "${SCRATCH}/${clone}")
  execute_process(
    COMMAND ${launcher} ${COMPILER} -Wall ${ARGN} "-I${folder}/first" "-I${folder}/lib"
            -c "${folder}/${file}" -o "${folder}/${file}.o"
    WORKING_DIRECTORY "${folder}" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET TIMEOUT 60)
  if(failed)
    set(passed FALSE PARENT_SCOPE)
  else()
    set(passed TRUE PARENT_SCOPE)
  endif()
endfunction()

compile(one plain.cpp)
if(NOT passed)
  message(FATAL_ERROR "The first clone does not compile")
endif()
compile(two plain.cpp)
if(passed)
  message(SEND_ERROR "The second clone took an object compiled against the first's headers")
endif()

compile(one warns.cpp)
if(NOT passed)
  message(FATAL_ERROR "A warning failed a build that lets warnings pass")
endif()
compile(two warns.cpp -Werror)
if(passed)
  message(SEND_ERROR "A build that takes warnings as errors took an object that warned")
endif()
