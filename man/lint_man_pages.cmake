# SPDX-License-Identifier: MIT
# Fails on any message of `mandoc -T lint` or `groff -Tutf8 -ww -z` about a page (the UTF-8 device, as
# man uses on a terminal: the Chinese of a page, written as \[uXXXX], has glyphs there).
# cmake -DMANDOC=... -DGROFF=... -DPAGES="a.1;b.1" -P lint_man_pages.cmake
foreach(page ${PAGES})
  execute_process(COMMAND ${MANDOC} -T lint ${page} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "mandoc -T lint ${page}:\n${out}")
  endif()
  execute_process(COMMAND ${GROFF} -Tutf8 -ww -z -man ${page} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "groff -Tutf8 -ww -z -man ${page}:\n${out}")
  endif()
endforeach()
