# A compiler launcher only when one is named (CMAKE_CXX_COMPILER_LAUNCHER) or ccache is on PATH;
# a build never depends on a file outside the repository.
if(NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(HEROFIGHT_CCACHE ccache)
  if(HEROFIGHT_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${HEROFIGHT_CCACHE})
  endif()
endif()
