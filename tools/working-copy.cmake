# Places the working copy of one shipped data file beside Bolv in the build's bin/, where Bolv
# run from the build changes it: draws entered, options chosen. The user's work is never
# replaced: a copy the build placed is replaced with new shipped data only while its bytes are
# still those the build placed (their checksum is kept in PLACED); a copy changed since, or one
# no record speaks for, is kept, and the build says in one line where the newer data is.
# A copy that is already what is shipped, or is kept, is not written at all, times included.
#   cmake -D SHIPPED=<made file> -D WORKING=<copy in bin/> -D PLACED=<checksum file>
#         -P working-copy.cmake
foreach(variable IN ITEMS SHIPPED WORKING PLACED)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "working-copy.cmake: ${variable} is not given")
    endif()
endforeach()

file(SHA256 "${SHIPPED}" shipped)

# record: PLACED says that the working copy holds the shipped bytes.
function(record)
    if(NOT placed STREQUAL shipped)
        file(WRITE "${PLACED}" "${shipped}")
    endif()
endfunction()

# place: the shipped file written beside the working copy, then renamed over it, so that an
# interrupted build leaves the old copy or the new one, never part of one.
function(place)
    cmake_path(GET WORKING PARENT_PATH folder)
    cmake_path(GET WORKING FILENAME name)
    set(partial "${folder}/.${name}.placing")
    file(COPY_FILE "${SHIPPED}" "${partial}")
    file(RENAME "${partial}" "${WORKING}")
    record()
endfunction()

# kept: the working copy is the user's. Where the shipped data is newer than what the build
# last placed, one line says where it is.
function(kept)
    if(NOT placed STREQUAL shipped)
        message(NOTICE "${WORKING} is kept as it is, with the changes made to it since the "
                       "build placed it; newer shipped data is in ${SHIPPED}: delete "
                       "${WORKING} and build again to take it.")
    endif()
endfunction()

set(placed "")
if(EXISTS "${PLACED}")
    file(READ "${PLACED}" placed)
endif()
# A link or a folder at the copy's name was put there by the user: never recorded or replaced.
if(IS_DIRECTORY "${WORKING}" OR (IS_SYMLINK "${WORKING}" AND NOT EXISTS "${WORKING}"))
    kept()
elseif(NOT EXISTS "${WORKING}")
    place()
else()
    file(SHA256 "${WORKING}" working)
    if(IS_SYMLINK "${WORKING}")
        if(NOT working STREQUAL shipped)
            kept()
        endif()
    elseif(working STREQUAL shipped)
        record()
    elseif(working STREQUAL placed)
        place()
    else()
        kept()
    endif()
endif()
