# The shipped content as the build generates it: every file reads, every picture exists, the spread
# library covers what the program can do.
if(TARGET pixomat AND TARGET quillory-data AND TARGET wavsynth)
  quillory_test(content_tests LAYER quillory_app tools/content_test.cpp)
  target_compile_definitions(content_tests PRIVATE QUILLORY_GENERATED_DIR="${QUILLORY_GENERATED_DIR}/")
  target_link_libraries(content_tests PRIVATE quillory_qdata)
  target_compile_definitions(content_tests PRIVATE QUILLORY_SPREAD_SOURCES="${PROJECT_SOURCE_DIR}/assets/spreads/")
  add_dependencies(content_tests generated_content)
endif()
