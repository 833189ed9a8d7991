# A folder of the program becomes one static library of all its .cpp files.
function(zelvaro_folder_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC zelvaro_options OpenGL::GL OpenGL::GLU GLUT::GLUT
                        PkgConfig::OPENAL PkgConfig::VORBIS ZLIB::ZLIB)
endfunction()
