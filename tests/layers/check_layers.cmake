# Reads the sources and fails on any include of a folder above the
# includer's, on any member defined in a folder other than its class's, and
# on any circle of includes within one folder.
# Each folder under src/ is one library; a folder may include only itself
# and the folders below it, which its library links.
# usage: cmake [-DSOURCE_DIR=<a tree with src/>] [-DCHECK_CIRCLES=OFF] -P check_layers.cmake
# SOURCE_DIR defaults to this project's root. With CHECK_CIRCLES=OFF the
# circles are only warned about.
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED SOURCE_DIR)
  set(SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../..)
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
if(NOT DEFINED CHECK_CIRCLES)
  set(CHECK_CIRCLES ON)
endif()

# From the bottom up; model and platform are both at the bottom and know
# nothing of each other, nor do app and export, side by side under shell.
set(below_model "")
set(below_platform "")
set(below_texts model)
set(below_results texts model)
set(below_flowchart model platform)
set(below_listing flowchart model platform)
set(below_picture listing flowchart model platform)
set(below_walkthroughs picture listing flowchart model platform)
set(below_modes walkthroughs picture listing flowchart texts model platform)
set(below_app walkthroughs picture listing flowchart texts model platform)
set(below_export walkthroughs picture listing flowchart texts model platform)
set(below_shell app modes export results walkthroughs picture listing flowchart texts model
                platform)
set(folders model platform texts results flowchart listing picture walkthroughs modes app export
            shell)

set(problems "")

function(folder_of path out)
  file(RELATIVE_PATH relative ${SOURCE_DIR}/src ${path})
  string(REGEX MATCH "^[^/]+/" folder "${relative}")
  string(REPLACE "/" "" folder "${folder}")
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

# --- The include graph within a folder -------------------------------------
# A class's .h and .cpp are one node, named by its path under src/ without
# the ending (shell/MainWindow); an edge is an include of another node of
# the includer's folder, subfolders included. The edges are kept in global
# properties: includes_<node>, included_by_<node>, and include_lines_<from>
# +<to> for the includes that make the edge.

function(node_of path out)
  file(RELATIVE_PATH relative ${SOURCE_DIR}/src ${path})
  string(REGEX REPLACE "\\.(h|cpp)$" "" node "${relative}")
  set(${out} "${node}" PARENT_SCOPE)
endfunction()

function(record_include source included_path)
  node_of(${source} from)
  node_of(${SOURCE_DIR}/src/${included_path} to)
  if(from STREQUAL to OR NOT EXISTS ${SOURCE_DIR}/src/${included_path})
    return()
  endif()
  get_property(targets GLOBAL PROPERTY includes_${from})
  if(NOT to IN_LIST targets)
    set_property(GLOBAL APPEND PROPERTY includes_${from} ${to})
    set_property(GLOBAL APPEND PROPERTY included_by_${to} ${from})
  endif()
  file(RELATIVE_PATH includer ${SOURCE_DIR} ${source})
  set_property(GLOBAL APPEND PROPERTY include_lines_${from}+${to}
                                      "${includer} includes ${included_path}")
endfunction()

# The nodes reachable from start along the edges named by direction
# (includes or included_by), start itself among them.
function(reachable_from start direction out)
  set(reached ${start})
  set(waiting ${start})
  while(waiting)
    list(POP_FRONT waiting node)
    get_property(next GLOBAL PROPERTY ${direction}_${node})
    foreach(neighbour ${next})
      if(NOT neighbour IN_LIST reached)
        list(APPEND reached ${neighbour})
        list(APPEND waiting ${neighbour})
      endif()
    endforeach()
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

# The nodes that both reach start and are reached from it: every circle
# through start runs within them, and through each of them runs a circle
# with start. A lone node is on no circle.
function(circle_through start out)
  reachable_from(${start} includes reached)
  reachable_from(${start} included_by reaching)
  set(on_circle ${reached})
  foreach(node ${reached})
    if(NOT node IN_LIST reaching)
      list(REMOVE_ITEM on_circle ${node})
    endif()
  endforeach()
  list(LENGTH on_circle count)
  if(count LESS 2)
    set(on_circle "")
  endif()
  list(SORT on_circle)
  set(${out} ${on_circle} PARENT_SCOPE)
endfunction()

# One readable paragraph: the files on the circle and every include between
# them; breaking the circle means dropping some of these.
function(describe_circle nodes out)
  list(GET nodes 0 first)
  folder_of(${SOURCE_DIR}/src/${first} folder)
  list(LENGTH nodes count)
  list(JOIN nodes ", " names)
  string(CONCAT text "src/${folder} has a circle of includes through ${count} files "
                "(${names}), tied by:")
  foreach(from ${nodes})
    get_property(targets GLOBAL PROPERTY includes_${from})
    foreach(to ${targets})
      if(to IN_LIST nodes)
        get_property(lines GLOBAL PROPERTY include_lines_${from}+${to})
        list(JOIN lines "\n    " lines)
        string(APPEND text "\n    ${lines}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Each circle once, as a paragraph of describe_circle; circles that share a
# file are one paragraph, since breaking one may leave the others.
function(find_circles nodes out)
  set(placed "")
  set(circles "")
  foreach(node ${nodes})
    if(node IN_LIST placed)
      continue()
    endif()
    circle_through(${node} on_circle)
    if(on_circle)
      list(APPEND placed ${on_circle})
      describe_circle("${on_circle}" text)
      list(APPEND circles "${text}")
    endif()
  endforeach()
  set(${out} "${circles}" PARENT_SCOPE)
endfunction()

# --- The check ---------------------------------------------------------------

file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
if(NOT sources)
  message(FATAL_ERROR "${SOURCE_DIR}/src holds no sources to check")
endif()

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

set(nodes "")
foreach(source ${sources})
  folder_of(${source} folder)
  if(folder STREQUAL "")
    continue() # main.cpp wires everything
  endif()
  if(NOT folder IN_LIST folders)
    list(APPEND problems "${source}: src/${folder} is no known layer")
    continue()
  endif()
  node_of(${source} node)
  list(APPEND nodes ${node})
  file(STRINGS ${source} includes REGEX "^#include \"[A-Za-z_]+/")
  foreach(include ${includes})
    string(REGEX REPLACE "^#include \"([A-Za-z_]+)/.*" "\\1" included "${include}")
    if(included STREQUAL folder)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included_path "${include}")
      record_include(${source} ${included_path})
    elseif(NOT included IN_LIST below_${folder})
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

list(REMOVE_DUPLICATES nodes)
list(SORT nodes)
find_circles("${nodes}" circles)
if(circles)
  list(JOIN circles "\n" circles_report)
  if(CHECK_CIRCLES)
    list(APPEND problems "${circles_report}")
  else()
    message(WARNING "Circles of includes, not yet failing (CHECK_CIRCLES is OFF):\n"
                    "${circles_report}")
  endif()
endif()

if(problems)
  list(JOIN problems "\n" report)
  message(FATAL_ERROR "The layers are crossed:\n${report}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files keep to their layers")
