# SPDX-FileCopyrightText: 2026 The Движение тел developers
# SPDX-License-Identifier: MIT
#
# cmake -DFC_MATCH=... -DSVG_FILES="a.svg;b.svg" -DSTAMP=... -P CheckSvgFonts.cmake
# Fails unless every font family named in the SVGs is installed under that very name.
cmake_policy(VERSION 3.25)

set(families)
foreach(svg IN LISTS SVG_FILES)
    file(READ ${svg} content)
    string(REGEX MATCHALL "font-family[ ]*[=:][ ]*[\"']?[^;\"'<>]+" hits "${content}")
    foreach(hit IN LISTS hits)
        string(REGEX REPLACE "^font-family[ ]*[=:][ ]*[\"']?" "" family "${hit}")
        string(STRIP "${family}" family)
        list(APPEND families "${family}")
    endforeach()
endforeach()
list(REMOVE_DUPLICATES families)

set(unresolved)
foreach(family IN LISTS families)
    execute_process(COMMAND ${FC_MATCH} -f "%{family}" "${family}"
                    OUTPUT_VARIABLE resolved RESULT_VARIABLE failed)
    string(REPLACE "," ";" resolved_names "${resolved}")
    if(failed OR NOT family IN_LIST resolved_names)
        list(APPEND unresolved "${family} (resolves to '${resolved}')")
    endif()
endforeach()

if(unresolved)
    list(JOIN unresolved "\n  " text)
    message(FATAL_ERROR "Fonts named in the pictures are not installed:\n  ${text}")
endif()
file(WRITE ${STAMP} "${families}\n")
