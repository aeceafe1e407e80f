# Reads the sources and fails on any include of a folder above the
# includer's, and on any member defined in a folder other than its class's.
# Each folder under src/ is one library; a folder may include only itself
# and the folders below it, which its library links.
# usage: cmake -DSOURCE_DIR=<the project's root> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)

# From the bottom up; model and platform are both at the bottom and know
# nothing of each other, nor do app and export, side by side under shell.
set(below_model "")
set(below_platform "")
set(below_texts model)
set(below_flowchart model platform)
set(below_listing flowchart model platform)
set(below_picture listing flowchart model platform)
set(below_walkthroughs picture listing flowchart model platform)
set(below_app walkthroughs picture listing flowchart model platform)
set(below_export walkthroughs picture listing flowchart texts model platform)
set(below_shell app export walkthroughs picture listing flowchart texts model platform)
set(folders model platform texts flowchart listing picture walkthroughs app export shell)

set(problems "")

function(folder_of path out)
  file(RELATIVE_PATH relative ${SOURCE_DIR}/src ${path})
  string(REGEX MATCH "^[^/]+/" folder "${relative}")
  string(REPLACE "/" "" folder "${folder}")
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)

# Where each class is declared.
foreach(source ${sources})
  if(NOT source MATCHES "\\.h$")
    continue()
  endif()
  folder_of(${source} folder)
  file(STRINGS ${source} declarations REGEX "^(class|struct) [A-Za-z_][A-Za-z0-9_]*[^;]*$")
  foreach(declaration ${declarations})
    string(REGEX REPLACE "^(class|struct) ([A-Za-z_][A-Za-z0-9_]*).*" "\\2" name "${declaration}")
    set(class_folder_${name} ${folder})
  endforeach()
endforeach()

foreach(source ${sources})
  folder_of(${source} folder)
  if(folder STREQUAL "")
    continue() # main.cpp wires everything
  endif()
  if(NOT folder IN_LIST folders)
    list(APPEND problems "${source}: src/${folder} is no known layer")
    continue()
  endif()
  file(STRINGS ${source} includes REGEX "^#include \"[A-Za-z_]+/")
  foreach(include ${includes})
    string(REGEX REPLACE "^#include \"([A-Za-z_]+)/.*" "\\1" included "${include}")
    if(NOT included STREQUAL folder AND NOT included IN_LIST below_${folder})
      list(APPEND problems "${source}: ${include} reaches from ${folder} up or across to ${included}")
    endif()
  endforeach()
  if(source MATCHES "\\.cpp$")
    file(STRINGS ${source} definitions
         REGEX "^[A-Za-z].*[A-Za-z_][A-Za-z0-9_]*::~?[A-Za-z_][A-Za-z0-9_]*\\(")
    foreach(definition ${definitions})
      string(REGEX MATCH "[A-Za-z_][A-Za-z0-9_]*::~?[A-Za-z_][A-Za-z0-9_]*\\(" member
                   "${definition}")
      string(REGEX REPLACE "::.*" "" class "${member}")
      if(DEFINED class_folder_${class} AND NOT class_folder_${class} STREQUAL folder)
        list(APPEND problems
             "${source}: defines ${member}...) of ${class}, which src/${class_folder_${class}} declares")
      endif()
    endforeach()
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n" report)
  message(FATAL_ERROR "The layers are crossed:\n${report}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files keep to their layers")
