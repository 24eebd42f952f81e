# Tables, pictures and sounds are made from content/ and art/ into build/res, which every preset shares.
# Both builders redo only what changed, so they run on every build.
find_program(PYTHON python3 REQUIRED HINTS /usr/bin)
cmake_path(GET CMAKE_BINARY_DIR PARENT_PATH build_root)
set(RES_DIR ${build_root}/res)

add_custom_target(resources ALL)
foreach(source content art)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${source}/build.py)
    add_custom_target(${source}
      COMMAND ${PYTHON} ${CMAKE_SOURCE_DIR}/${source}/build.py --out ${RES_DIR}
      COMMENT "Building ${source}" USES_TERMINAL)
    add_dependencies(resources ${source})
  endif()
endforeach()
file(GLOB builders CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/*/build.py)

# The manifest that the client is installed with. It names no update server, so a build from here is never updated;
# without an engine version it stands for the engine that it is installed with.
file(CONFIGURE OUTPUT ${RES_DIR}/local.manifest CONTENT "{\"version\":\"${PROJECT_VERSION}\"}\n")
