# SPDX-FileCopyrightText: 2026 The Движение тел developers
# SPDX-License-Identifier: MIT
#
# The picture pipeline: every picture has an SVG source in assets/pictures (or a shared template
# there); the build renders it with rsvg-convert at its exact pixel size, bakes it into a baseline
# JPEG and embeds the JPEGs as Qt resources under :/pictures/.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(FC_MATCH fc-match REQUIRED)

set(QUIZ_PICTURE_SOURCE_DIR ${PROJECT_SOURCE_DIR}/assets/pictures)
set(QUIZ_PICTURE_WORK_DIR ${PROJECT_BINARY_DIR}/pictures)

# name, width, height, and the template it is filled from (or "-" for a plain SVG of its own).
set(QUIZ_PICTURES
    "Image1 655 517 -"
    "Image2 674 650 rules" "Image3 674 650 rules" "Image4 674 650 rules"
    "Image35 638 576 grade" "Image36 638 575 grade" "Image37 638 576 grade" "Image38 638 576 grade"
    "Image39 698 662 -"
)
foreach(number RANGE 5 34)
    list(APPEND QUIZ_PICTURES "Image${number} 710 662 -")
endforeach()

# The SVG sources are copied into the build tree as they are, so that their references to
# kit/ resolve beside the generated ones.
file(GLOB_RECURSE _quiz_svg_sources CONFIGURE_DEPENDS
     RELATIVE ${QUIZ_PICTURE_SOURCE_DIR} ${QUIZ_PICTURE_SOURCE_DIR}/*.svg)
set(_quiz_svg_copies)
foreach(relative IN LISTS _quiz_svg_sources)
    configure_file(${QUIZ_PICTURE_SOURCE_DIR}/${relative} ${QUIZ_PICTURE_WORK_DIR}/${relative} COPYONLY)
    list(APPEND _quiz_svg_copies ${QUIZ_PICTURE_WORK_DIR}/${relative})
endforeach()

# rsvg-convert quietly substitutes a font it lacks, so every family an SVG names must resolve
# to itself before anything is rendered.
set(_quiz_font_stamp ${QUIZ_PICTURE_WORK_DIR}/fonts-checked.stamp)
add_custom_command(
    OUTPUT ${_quiz_font_stamp}
    COMMAND ${CMAKE_COMMAND} -DFC_MATCH=${FC_MATCH} "-DSVG_FILES=${_quiz_svg_copies}"
            -DSTAMP=${_quiz_font_stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckSvgFonts.cmake
    DEPENDS ${_quiz_svg_copies} ${PROJECT_SOURCE_DIR}/cmake/CheckSvgFonts.cmake
    COMMENT "Checking the fonts named in the pictures"
    VERBATIM)

function(quiz_add_pictures target)
    set(baked)
    foreach(entry IN LISTS QUIZ_PICTURES)
        separate_arguments(fields UNIX_COMMAND "${entry}")
        list(GET fields 0 name)
        list(GET fields 1 width)
        list(GET fields 2 height)
        list(GET fields 3 template)

        set(svg ${QUIZ_PICTURE_WORK_DIR}/${name}.svg)
        if(template STREQUAL "-")
            if(NOT EXISTS ${QUIZ_PICTURE_SOURCE_DIR}/${name}.svg)
                continue() # not drawn yet: the window shows an empty picture
            endif()
        else()
            set(template_svg ${QUIZ_PICTURE_WORK_DIR}/templates/${template}.svg)
            if(NOT TARGET picture_template OR NOT EXISTS ${QUIZ_PICTURE_SOURCE_DIR}/templates/${template}.svg)
                continue()
            endif()
            add_custom_command(
                OUTPUT ${svg}
                COMMAND picture_template ${template_svg} ${name} ${svg}
                DEPENDS picture_template ${template_svg}
                COMMENT "Filling ${name} from the ${template} template"
                VERBATIM)
        endif()

        set(png ${QUIZ_PICTURE_WORK_DIR}/${name}.png)
        set(jpg ${QUIZ_PICTURE_WORK_DIR}/${name}.jpg)
        add_custom_command(
            OUTPUT ${jpg}
            COMMAND ${RSVG_CONVERT} -w ${width} -h ${height} -o ${png} ${svg}
            COMMAND picture_baker ${png} ${jpg}
            DEPENDS ${svg} ${_quiz_svg_copies} ${_quiz_font_stamp} picture_baker
            WORKING_DIRECTORY ${QUIZ_PICTURE_WORK_DIR}
            COMMENT "Baking ${name} (${width} x ${height})"
            VERBATIM)
        list(APPEND baked ${jpg})
    endforeach()

    if(baked)
        qt_add_resources(${target} "pictures"
            PREFIX "/pictures"
            BASE ${QUIZ_PICTURE_WORK_DIR}
            BIG_RESOURCES
            FILES ${baked})
    endif()
endfunction()

# The installed application icon, a PNG of the window icon.
function(quiz_add_icon_png xpm png)
    add_custom_command(
        OUTPUT ${png}
        COMMAND picture_baker ${xpm} ${png}
        DEPENDS ${xpm} picture_baker
        VERBATIM)
    add_custom_target(application_icon ALL DEPENDS ${png})
endfunction()
