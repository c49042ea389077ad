# cmake -DNM=nm -DLIBRARY=lib.so "-DEXPORTS=a;b;c" -P CheckExports.cmake
# Fails unless the dynamic symbol table of LIBRARY defines exactly the names in EXPORTS.
execute_process(COMMAND ${NM} -D --defined-only --format=just-symbols ${LIBRARY}
  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${LIBRARY}")
endif()
string(STRIP "${listing}" listing)
string(REPLACE "\n" ";" defined "${listing}")

set(unexpected ${defined})
set(missing ${EXPORTS})
foreach(name IN LISTS EXPORTS)
  list(REMOVE_ITEM unexpected ${name})
endforeach()
foreach(name IN LISTS defined)
  list(REMOVE_ITEM missing ${name})
endforeach()
if(unexpected OR missing)
  list(LENGTH unexpected count)
  list(SUBLIST unexpected 0 20 shown)
  list(JOIN missing " " missing)
  list(JOIN shown " " shown)
  message(FATAL_ERROR "${LIBRARY} does not export exactly its C entries.\n"
    "Missing: ${missing}\n${count} others, among them: ${shown}")
endif()
