# A folder of the program becomes one static library of all its .cpp files. It links the libraries
# named after DEPENDS: the program's libraries of the layers beneath it and the system libraries
# it calls, nothing else, so that an include of a higher layer fails to link.
function(zelvaro_folder_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC zelvaro_options ${arg_DEPENDS})
endfunction()
