# Copies the folders that ship beside the executable into the program folder.
# Usage: cmake -DZDROJ=<dist folder> -DCIL=<program folder> -P kopiruj_dist.cmake
foreach(slozka Ses Lokalizace)
    file(MAKE_DIRECTORY ${CIL}/${slozka})
    if(IS_DIRECTORY ${ZDROJ}/${slozka})
        file(COPY ${ZDROJ}/${slozka}/ DESTINATION ${CIL}/${slozka})
    endif()
endforeach()
