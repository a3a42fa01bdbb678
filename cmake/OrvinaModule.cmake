# orvina_qml_library(<name> URI <uri> SOURCES ... [QML_FILES ...] [RESOURCES ...])
# A subsystem is a static library that doubles as a QML module, so its QML_ELEMENT types are
# registered declaratively. The application and the QML tests import every module's plugin.
function(orvina_qml_library name)
    cmake_parse_arguments(ARG "" "URI" "SOURCES;QML_FILES;RESOURCES;DEPENDENCIES" ${ARGN})
    string(REPLACE "." "/" uri_path ${ARG_URI})
    qt_add_library(${name} STATIC)
    qt_add_qml_module(${name}
        URI ${ARG_URI}
        VERSION 1.0
        SOURCES ${ARG_SOURCES}
        QML_FILES ${ARG_QML_FILES}
        RESOURCES ${ARG_RESOURCES}
        DEPENDENCIES ${ARG_DEPENDENCIES}
        RESOURCE_PREFIX /qt/qml
        OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${uri_path})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
    orvina_use_pch(${name})
endfunction()
