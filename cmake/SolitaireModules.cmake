# Adds every subfolder of the current folder that has a CMakeLists.txt: each
# module folder is a small library of its own with its tests beside it.
function(solitaire_add_module_folders)
  file(GLOB module_dirs LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT module_dirs)
  foreach(dir ${module_dirs})
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
