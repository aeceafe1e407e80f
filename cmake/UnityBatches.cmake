# Compiles a target's sources in batches: each batch is one file in the build
# folder that includes a few sources by their paths relative to it. The
# headers and the code they generate are then compiled once a batch instead
# of once a file, which makes a build from nothing about three times as fast.
#
# CMake's own unity build does the same, but includes the sources by their
# absolute paths, so a batch compiled in one clone never matches one in
# another and the compiler cache is of no use to a second clone. With the
# paths relative, and the build folder inside the clone, every clone writes
# the same batches.
#
# TRIDENI_UNITY_BATCH_SIZE is the number of sources in a batch; 0 (the
# default) compiles file by file. A source is compiled on its own, as in
# CMake's unity build, where it has flags, definitions or include folders of
# its own or asks for it with SKIP_UNITY_BUILD_INCLUSION.
set(TRIDENI_UNITY_BATCH_SIZE 0 CACHE STRING "Sources compiled together in one batch (0: none)")

function(trideni_unity_batches target)
  if(TRIDENI_UNITY_BATCH_SIZE LESS 2)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(batched)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    set(alone FALSE)
    foreach(property SKIP_UNITY_BUILD_INCLUSION COMPILE_DEFINITIONS COMPILE_OPTIONS
                     COMPILE_FLAGS INCLUDE_DIRECTORIES)
      get_source_file_property(value ${source} ${property})
      if(value)
        set(alone TRUE)
      endif()
    endforeach()
    if(NOT alone)
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
      list(APPEND batched ${path})
    endif()
  endforeach()

  set(batch_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches)
  list(LENGTH batched count)
  set(batches)
  set(content "")
  set(index 0)
  foreach(path IN LISTS batched)
    file(RELATIVE_PATH relative ${batch_dir} ${path})
    string(APPEND content "#include \"${relative}\"\n")
    math(EXPR index "${index} + 1")
    math(EXPR in_batch "${index} % ${TRIDENI_UNITY_BATCH_SIZE}")
    if(in_batch EQUAL 0 OR index EQUAL count)
      list(LENGTH batches number)
      set(batch ${batch_dir}/batch_${number}.cpp)
      # Written only when it changes, so that configuring again rebuilds
      # nothing.
      file(CONFIGURE OUTPUT ${batch} CONTENT "${content}" @ONLY)
      list(APPEND batches ${batch})
      set(content "")
    endif()
  endforeach()
  # The batched sources leave the target (another target may still compile
  # one of them on its own); their headers stay for Qt's moc.
  set(kept)
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    if(NOT path IN_LIST batched)
      list(APPEND kept ${source})
    endif()
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${kept} ${batches})
endfunction()
