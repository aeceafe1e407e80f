# cmake -DINPUT=file -DOUTPUT=file.gz -P Gzip.cmake
# Compresses the way Debian wants documentation compressed: best compression,
# no name or time stamp inside, so the same input always gives the same bytes.
execute_process(COMMAND gzip -9 -n -c "${INPUT}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${INPUT}")
endif()
