# The layer rules, run as a test:
#   cmake -DROOT=<source dir> -P layer_rule.cmake
# fails, naming each file and line, when
# - a platform/ file (the engine layer) includes the game: core/, fight/, skills/, menus/,
#   rewards/, services/ or app/;
# - a core/ file (the game state) includes a screen or a fight: fight/, skills/, menus/, rewards/
#   or app/ (where the game state must reach a screen, the screen registers itself through
#   core/ScreenLink.h; docs/game-state.md).
if(NOT ROOT)
  message(FATAL_ERROR "layer rule: pass -DROOT=<source dir>")
endif()

# Appends to `broken` each include of a file under ROOT/<folder> that names one of `banned`.
function(check_folder folder banned)
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.hpp"
       "${ROOT}/${folder}/*.inl")
  set(found "")
  foreach(f ${files})
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      if(line MATCHES "#[ \t]*include[ \t]*[<\"](\\.\\./)*(${banned})/")
        file(RELATIVE_PATH rel "${ROOT}" "${f}")
        string(APPEND found "\n  ${rel}: ${line}")
      endif()
    endforeach()
  endforeach()
  list(LENGTH files count)
  set(count_${folder} ${count} PARENT_SCOPE)
  set(found_${folder} "${found}" PARENT_SCOPE)
endfunction()

check_folder(platform "core|fight|skills|menus|rewards|services|app")
check_folder(core "fight|skills|menus|rewards|app")
set(broken "")
if(found_platform)
  string(APPEND broken "\nthe engine layer (platform/) must not include the game:${found_platform}")
endif()
if(found_core)
  string(APPEND broken "\nthe game state (core/) must not include fight/, skills/, menus/, rewards/ or app/:${found_core}")
endif()
if(broken)
  message(FATAL_ERROR "layer rule broken:${broken}")
endif()
message(STATUS "layer rule: ${count_platform} platform/ files include no game header; "
               "${count_core} core/ files include no screen or fight header")
