# One precompiled header of the Qt, QCoro and standard headers for every library, test and program:
# each of them would otherwise parse the same few hundred thousand lines of Qt headers again (a third
# of a test file's compile time). orvina_use_pch(<target>) makes a target reuse it.
option(ORVINA_PCH "Compile the common Qt headers once (precompiled header)" ON)
if(ORVINA_PCH AND NOT ORVINA_FUZZ)
    # libmpv's flags define _REENTRANT, which the C library's headers read; with g++'s _GNU_SOURCE it
    # changes nothing, so every file gets it and one header fits all.
    add_compile_definitions(_REENTRANT)
    # The test programs are compiled without optimisation: it halves their compile time (half of a
    # clean build is the tests' sources), the code under test stays optimised in its libraries, and a
    # header precompiled with -O2 does not fit a file compiled with -O0, so they get one of their own.
    foreach(pch orvina_pch orvina_pch_tests)
        add_library(${pch} STATIC ${CMAKE_CURRENT_LIST_DIR}/orvina_pch.cpp)
        # A precompiled header is only taken by a file compiled with the macros it was made with, and
        # every module adds its own (QT_GUI_LIB, ...): it gets the headers of the modules but the macros
        # of Qt Core alone, which every target has.
        target_link_libraries(${pch} PRIVATE Qt6::Core)
        foreach(module Qt6::Gui Qt6::Network Qt6::Concurrent Qt6::Qml Qt6::Quick QCoro6::Core)
            target_include_directories(${pch} SYSTEM PRIVATE
                $<TARGET_PROPERTY:${module},INTERFACE_INCLUDE_DIRECTORIES>)
        endforeach()
        target_precompile_headers(${pch} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/orvina_pch.h)
    endforeach()
    target_compile_options(orvina_pch_tests PRIVATE -O0)
endif()

function(orvina_use_pch target)
    if(TARGET orvina_pch)
        target_precompile_headers(${target} REUSE_FROM orvina_pch)
    endif()
endfunction()

# A test program: compiled with -O0 (see above), with the precompiled header made the same way.
function(orvina_use_test_flags target)
    target_compile_options(${target} PRIVATE -O0)
    if(TARGET orvina_pch_tests)
        target_precompile_headers(${target} REUSE_FROM orvina_pch_tests)
    endif()
endfunction()
