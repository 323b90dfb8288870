# The layer rule: no file under platform/ includes the game. Run as a test:
#   cmake -DROOT=<source dir> -P layer_rule.cmake
# fails, naming each file and line, when a platform/ file includes core/, fight/, skills/,
# menus/, rewards/, services/ or app/.
if(NOT ROOT)
  message(FATAL_ERROR "layer rule: pass -DROOT=<source dir>")
endif()
set(game_folders "core|fight|skills|menus|rewards|services|app")
file(GLOB_RECURSE files "${ROOT}/platform/*.h" "${ROOT}/platform/*.cpp" "${ROOT}/platform/*.hpp" "${ROOT}/platform/*.inl")
set(broken "")
foreach(f ${files})
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "#[ \t]*include[ \t]*[<\"](\\.\\./)*(${game_folders})/")
      file(RELATIVE_PATH rel "${ROOT}" "${f}")
      string(APPEND broken "\n  ${rel}: ${line}")
    endif()
  endforeach()
endforeach()
if(broken)
  message(FATAL_ERROR "the engine layer (platform/) must not include the game:${broken}")
endif()
list(LENGTH files count)
message(STATUS "layer rule: ${count} platform/ files include no game header")
