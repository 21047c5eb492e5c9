# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build in BUILD_DIR into PREFIX and checks that the menu entry starts the
# installed program and names an icon that is there, at the sizes its folders promise, that
# the software-centre description and the manual page are there, and that the installed
# program is stripped.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... -DREADELF=... -P check-installed-layout.cmake
file(REMOVE_RECURSE "${PREFIX}")
unset(ENV{DESTDIR})  # a DESTDIR from outside would move the whole tree away from PREFIX
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(entry "${PREFIX}/share/applications/plane-intersection.desktop")
if(NOT EXISTS "${entry}")
  message(FATAL_ERROR "No desktop entry at ${entry}")
endif()
file(STRINGS "${entry}" exec_line REGEX "^Exec=")
file(STRINGS "${entry}" icon_line REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec_line}")
string(REGEX REPLACE "^Icon=" "" icon "${icon_line}")
if(NOT EXISTS "${PREFIX}/bin/${program}")
  message(FATAL_ERROR "The entry starts '${program}', which is not in ${PREFIX}/bin")
endif()

set(hicolor "${PREFIX}/share/icons/hicolor")
if(NOT EXISTS "${hicolor}/scalable/apps/${icon}.svg")
  message(FATAL_ERROR "No scalable icon '${icon}.svg'")
endif()
foreach(size 48 256)
  set(png "${hicolor}/${size}x${size}/apps/${icon}.png")
  if(NOT EXISTS "${png}")
    message(FATAL_ERROR "No ${size}x${size} icon '${icon}.png'")
  endif()
  # A PNG starts with an 8-byte signature and the IHDR chunk: width and height at bytes 16..23.
  file(READ "${png}" header OFFSET 0 LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 16 dimensions)
  math(EXPR expected_width "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "" hex_size "${expected_width}")
  string(LENGTH "${hex_size}" digits)
  while(digits LESS 8)
    string(PREPEND hex_size "0")
    math(EXPR digits "${digits} + 1")
  endwhile()
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL "${hex_size}${hex_size}")
    message(FATAL_ERROR "${png} is not a ${size}x${size} PNG (header ${header})")
  endif()
endforeach()

# Stripped: no symbol table, no debugging information, none of the compiler's notes.
execute_process(COMMAND "${READELF}" -S -W "${PREFIX}/bin/${program}"
  OUTPUT_VARIABLE sections RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "readelf cannot read ${PREFIX}/bin/${program}")
endif()
foreach(section .symtab .debug_info .comment)
  string(FIND "${sections}" " ${section} " at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "The installed program keeps its ${section} section: not stripped")
  endif()
endforeach()

if(NOT EXISTS "${PREFIX}/share/man/man1/${program}.1.gz")
  message(FATAL_ERROR "No manual page ${program}.1.gz")
endif()
file(GLOB metainfo "${PREFIX}/share/metainfo/*.metainfo.xml")
if(NOT metainfo)
  message(FATAL_ERROR "No AppStream metainfo in ${PREFIX}/share/metainfo")
endif()

find_program(validate desktop-file-validate)
if(validate)
  execute_process(COMMAND "${validate}" "${entry}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate rejects ${entry}")
  endif()
else()
  message("desktop-file-validate (Debian package desktop-file-utils) is not installed: entry not validated")
endif()

# The metainfo and the desktop entry it launches, every hint counted; the screenshot's address
# is not fetched.
find_program(appstreamcli appstreamcli)
if(appstreamcli)
  execute_process(COMMAND "${appstreamcli}" validate-tree --pedantic --no-net "${PREFIX}"
    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR report MATCHES "(^|\n) *[EWIP]: ")
    message(FATAL_ERROR "appstreamcli validate-tree finds:\n${report}")
  endif()
else()
  message("appstreamcli (Debian package appstream) is not installed: metainfo not validated")
endif()
