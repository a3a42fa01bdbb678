# Installs the build into a fresh prefix and checks the freedesktop layout:
#   cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder> -P install_layout.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path bin/orvina bin/orvina-demo-provider share/applications/orvina.desktop
             share/icons/hicolor/scalable/apps/orvina.svg)
    if(NOT EXISTS "${PREFIX}/${path}")
        message(FATAL_ERROR "missing after install: ${path}")
    endif()
endforeach()
file(STRINGS "${PREFIX}/share/applications/orvina.desktop" entry)
# The entry starts the installed player and names the installed icon.
foreach(line "Exec=${PREFIX}/bin/orvina" "Icon=orvina" "Type=Application" "Name=Orvina")
    list(FIND entry "${line}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "orvina.desktop lacks the line ${line}")
    endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
