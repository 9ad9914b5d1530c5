# Every translation holds every text of the sources, each translated: lupdate run over the sources
# into a copy of each .ts must change nothing, and no entry may be unfinished.
file(GLOB ts_files ${SOURCE_DIR}/translations/quillory_*.ts)
if(NOT ts_files)
  message(FATAL_ERROR "no translations in ${SOURCE_DIR}/translations")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(ts ${ts_files})
  get_filename_component(name ${ts} NAME)
  string(REGEX REPLACE "^quillory_(.*)\\.ts$" "\\1" language ${name})
  configure_file(${ts} ${WORK_DIR}/${name} COPYONLY)
  execute_process(
    COMMAND ${LUPDATE} -I ${SOURCE_DIR}/src -locations none -no-obsolete -source-language ja
            -target-language ${language} ${SOURCE_DIR}/src ${SOURCE_DIR}/tools -ts ${WORK_DIR}/${name}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${output}${errors}")
  endif()
  file(READ ${ts} kept)
  file(READ ${WORK_DIR}/${name} updated)
  if(NOT kept STREQUAL updated)
    message(FATAL_ERROR "${name} lags behind the sources (texts added, changed or gone): run "
                        "scripts/update-translations.sh and translate what it marks unfinished.\n${output}")
  endif()
  string(FIND "${kept}" "type=\"unfinished\"" unfinished)
  if(NOT unfinished EQUAL -1)
    message(FATAL_ERROR "${name} has texts still to be translated (type=\"unfinished\")")
  endif()
endforeach()
