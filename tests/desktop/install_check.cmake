# SPDX-License-Identifier: MIT
# Installs the build into an empty prefix and checks that the two programs, the menu entry and
# the icons are where a desktop looks for them.
# cmake -DBUILD_DIR=<build> -DPREFIX=<empty directory> -P install_check.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE installed
                OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
foreach(file bin/Tavoliw bin/Tavolid bin/tavoli share/man/man1/tavoli.1.gz share/applications/tavoliw.desktop
        share/icons/hicolor/scalable/apps/tavoliw.svg share/icons/hicolor/48x48/apps/tavoliw.png
        share/icons/hicolor/256x256/apps/tavoliw.png)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
execute_process(COMMAND desktop-file-validate ${PREFIX}/share/applications/tavoliw.desktop RESULT_VARIABLE valid
                ERROR_VARIABLE problems OUTPUT_VARIABLE problems)
if(NOT valid EQUAL 0)
  message(FATAL_ERROR "desktop-file-validate: ${problems}")
endif()
file(READ ${PREFIX}/share/applications/tavoliw.desktop entry)
foreach(key "Exec=Tavoliw" "Icon=tavoliw" "Name\\[zh_TW\\]=" "Categories=Utility;Calendar;")
  if(NOT entry MATCHES "${key}")
    message(FATAL_ERROR "the menu entry lacks ${key}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
