# SPDX-License-Identifier: MIT
# The layers are folders under src/, and every include is written from src/
# ("core/lists/ColorList.h", "ui/lists/TForm2.h"), so a file's arrows can be
# read off its include lines. They point one way:
#   core                   plain C++: no Qt, nothing of ui
#   ui/platform            core and Qt; no window, control or other ui folder
#   ui/controls            core, platform
#   ui/common              core, platform: what every window shares
#   ui/lists, ui/ruler,    core, platform, controls, common and their own
#   ui/shortcuts           folder; never app, never each other
#   ui/app                 everything; nothing includes it
# A file that breaks an arrow fails the configure step.
function(kolvi_check_layer layer allowed)
    foreach(file IN LISTS ARGN)
        file(STRINGS "${file}" quoted REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS quoted)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
            if(NOT header MATCHES "^(${allowed})" OR header MATCHES "\\.\\.")
                message(FATAL_ERROR "${layer} file ${file} includes ${header}, which its layer must not use")
            endif()
        endforeach()
    endforeach()
endfunction()

# The core is plain C++: not even Qt's headers.
function(kolvi_check_no_qt layer)
    foreach(file IN LISTS ARGN)
        file(STRINGS "${file}" qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*<(Qt[A-Za-z]*/|Q[A-Z])")
        if(qt_includes)
            message(FATAL_ERROR "${layer} file ${file} includes Qt: ${qt_includes}")
        endif()
    endforeach()
endfunction()

# Every layer of src/ with what it may include.
function(kolvi_check_layers source_dir)
    set(windows "ui/common/|ui/controls/|ui/platform/|core/")
    set(layers
        "core=core/"
        "ui/platform=ui/platform/|core/"
        "ui/controls=ui/controls/|ui/platform/|core/"
        "ui/common=ui/common/|ui/platform/|core/"
        "ui/lists=ui/lists/|${windows}"
        "ui/ruler=ui/ruler/|${windows}"
        "ui/shortcuts=ui/shortcuts/|${windows}"
        "ui/app=ui/|core/")
    set(checked_files)
    foreach(entry IN LISTS layers)
        string(FIND "${entry}" "=" split)
        string(SUBSTRING "${entry}" 0 ${split} layer)
        math(EXPR split "${split} + 1")
        string(SUBSTRING "${entry}" ${split} -1 allowed)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source_dir}/${layer}/*.h ${source_dir}/${layer}/*.cpp)
        kolvi_check_layer(${layer} "${allowed}" ${files})
        list(APPEND checked_files ${files})
    endforeach()
    file(GLOB_RECURSE core_files CONFIGURE_DEPENDS ${source_dir}/core/*.h ${source_dir}/core/*.cpp)
    kolvi_check_no_qt(core ${core_files})
    # A new folder gets its arrows before its first file builds.
    file(GLOB_RECURSE all_files CONFIGURE_DEPENDS ${source_dir}/*.h ${source_dir}/*.cpp)
    list(REMOVE_ITEM all_files ${checked_files})
    if(all_files)
        message(FATAL_ERROR "files in no layer of src/: ${all_files}")
    endif()
endfunction()
