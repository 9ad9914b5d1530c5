# Fails when one of the programs loads Qt Widgets (or anything named by FORBIDDEN), so the data tools
# stay runnable where there is no desktop. Run as
#   cmake "-DPROGRAMS=<a>;<b>" [-DFORBIDDEN=libQt6Widgets] -P CheckNoWidgets.cmake
if(NOT FORBIDDEN)
  set(FORBIDDEN libQt6Widgets)
endif()
set(problems "")
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ldd ${program} OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    string(APPEND problems "  ldd could not read ${program}\n")
  elseif(libraries MATCHES "${FORBIDDEN}")
    string(APPEND problems "  ${program} loads ${FORBIDDEN}\n")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
message(STATUS "None of ${PROGRAMS} loads ${FORBIDDEN}")
