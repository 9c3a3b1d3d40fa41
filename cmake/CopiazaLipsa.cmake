# Copies the files FISIERE (","-separated names) from SURSA into DESTINATIE, each only when the
# destination has no file of that name: files put there by hand are never overwritten.
string(REPLACE "," ";" FISIERE "${FISIERE}")
foreach(nume ${FISIERE})
    if(NOT EXISTS "${DESTINATIE}/${nume}")
        file(COPY "${SURSA}/${nume}" DESTINATION "${DESTINATIE}")
    endif()
endforeach()
