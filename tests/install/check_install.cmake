# Installs the build into a fresh prefix and checks what a desktop needs to
# find there: the program, its menu entry (valid), its icon and the file type
# of its works.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(path bin/pratelia share/applications/pratelia.desktop
        share/icons/hicolor/scalable/apps/pratelia.svg share/mime/packages/pratelia.xml)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

file(READ "${PREFIX}/share/applications/pratelia.desktop" desktop)
foreach(line "Exec=pratelia %f" "Icon=pratelia" "MimeType=application/x-pratelia;")
  string(FIND "${desktop}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the menu entry lacks '${line}'")
  endif()
endforeach()
file(READ "${PREFIX}/share/mime/packages/pratelia.xml" mime)
string(FIND "${mime}" "<glob pattern=\"*.pratelia\"/>" at)
if(at LESS 0)
  message(FATAL_ERROR "the file type does not claim *.pratelia")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${PREFIX}/share/applications/pratelia.desktop"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${out}")
  endif()
else()
  message(WARNING "desktop-file-validate not found (package desktop-file-utils): entry not validated")
endif()
find_program(UPDATE_MIME_DATABASE update-mime-database)
if(UPDATE_MIME_DATABASE)
  execute_process(COMMAND "${UPDATE_MIME_DATABASE}" "${PREFIX}/share/mime"
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  file(READ "${PREFIX}/share/mime/globs2" globs)
  string(FIND "${globs}" "application/x-pratelia:*.pratelia" at)
  if(NOT result EQUAL 0 OR at LESS 0)
    message(FATAL_ERROR "shared-mime-info does not read the file type")
  endif()
endif()
file(REMOVE_RECURSE "${PREFIX}")
