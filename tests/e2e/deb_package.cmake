# Packs the built tree as `cpack -G DEB` does, without building anything, and checks the package:
#   cmake -DBUILD_DIR=<build> -DOUT=<empty folder> -P deb_package.cmake
# cpack itself would first build the target `preinstall` (all of the tree); here the install rules
# are run into a staging folder with the package's prefix and stripped as cpack strips, and cpack
# packs that folder with the project's own package settings.
file(REMOVE_RECURSE "${OUT}")
set(stage "${OUT}/stage")
set(ENV{DESTDIR} "${stage}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix /usr --strip
                RESULT_VARIABLE result OUTPUT_QUIET)
unset(ENV{DESTDIR})
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
get_filename_component(cmake_bin "${CMAKE_COMMAND}" DIRECTORY)
find_program(CPACK cpack HINTS "${cmake_bin}" REQUIRED)
execute_process(COMMAND "${CPACK}" -G DEB -B "${OUT}/package" --config "${BUILD_DIR}/CPackConfig.cmake"
                        -D CPACK_INSTALL_CMAKE_PROJECTS= -D "CPACK_INSTALLED_DIRECTORIES=${stage}/usr;/usr"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB debs "${OUT}/package/orvina_*.deb")
list(LENGTH debs count)
if(NOT result EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made no package (${result}):\n${output}")
endif()

execute_process(COMMAND dpkg-deb --contents "${debs}" OUTPUT_VARIABLE contents RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb cannot read ${debs}")
endif()
foreach(path usr/bin/orvina usr/bin/orvina-demo-provider usr/share/applications/orvina.desktop
             usr/share/icons/hicolor/scalable/apps/orvina.svg)
    if(NOT contents MATCHES " \\./${path}\n")
        message(FATAL_ERROR "the package lacks ${path}:\n${contents}")
    endif()
endforeach()

function(control_field name out)
    execute_process(COMMAND dpkg-deb --field "${debs}" ${name} OUTPUT_VARIABLE value
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
control_field(Package package)
control_field(Version version)
control_field(Architecture architecture)
control_field(Depends depends)
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE host OUTPUT_STRIP_TRAILING_WHITESPACE)
file(STRINGS "${BUILD_DIR}/CMakeCache.txt" project_version REGEX "^CMAKE_PROJECT_VERSION:")
string(REGEX REPLACE ".*=" "" project_version "${project_version}")
if(NOT package STREQUAL "orvina" OR NOT version STREQUAL "${project_version}" OR
   NOT architecture STREQUAL "${host}")
    message(FATAL_ERROR "control fields: Package ${package}, Version ${version} (project ${project_version}), "
                        "Architecture ${architecture} (host ${host})")
endif()
# Derived from the linked libraries, beside the QML modules named by hand.
foreach(library "libmpv[0-9]" "libqt6core6" "libqt6quick6" "libqt6qml6" "libsqlite3" "qml6-module-qtquick-controls")
    if(NOT depends MATCHES "(^|, )${library}")
        message(FATAL_ERROR "Depends lacks ${library}: ${depends}")
    endif()
endforeach()

# The desktop entry starts the packaged player.
execute_process(COMMAND dpkg-deb --extract "${debs}" "${OUT}/unpacked" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The package could not be extracted")
endif()
# One desktop entry, where desktops look for it (paths inside the package).
file(GLOB_RECURSE desktop_entries RELATIVE "${OUT}/unpacked" "${OUT}/unpacked/*.desktop")
if(NOT desktop_entries STREQUAL "usr/share/applications/orvina.desktop")
    message(FATAL_ERROR "Unexpected desktop entries in the package: ${desktop_entries}")
endif()
file(STRINGS "${OUT}/unpacked/${desktop_entries}" entry)
list(FIND entry "Exec=/usr/bin/orvina" found)
if(found EQUAL -1)
    message(FATAL_ERROR "orvina.desktop does not start /usr/bin/orvina: ${entry}")
endif()
file(REMOVE_RECURSE "${OUT}")
