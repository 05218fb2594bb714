# Lists every file of the built page in a GResource description under /ro/kovra/page and
# compiles it to C source. Run by the page build with DIST, OUT and COMPILER set.
file(GLOB_RECURSE files RELATIVE ${DIST} ${DIST}/*)
list(SORT files)
set(xml "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gresources>\n  <gresource prefix=\"/ro/kovra/page\">\n")
foreach(f IN LISTS files)
  string(APPEND xml "    <file>${f}</file>\n")
endforeach()
string(APPEND xml "  </gresource>\n</gresources>\n")
file(WRITE ${OUT}.xml "${xml}")
execute_process(
  COMMAND ${COMPILER} --sourcedir=${DIST} --target=${OUT} --generate-source --c-name kovra_page ${OUT}.xml
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "glib-compile-resources failed")
endif()
