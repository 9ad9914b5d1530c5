quillory_test(qdata_tests LAYER quillory_app tools/qdata_test.cpp tools/data_import_test.cpp)
target_link_libraries(qdata_tests PRIVATE quillory_qdata)
target_compile_definitions(qdata_tests PRIVATE QUILLORY_SHIPPED_DATA="${QUILLORY_GENERATED_DIR}"
                           QUILLORY_WINDOWS_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data/windows")

# The journal commands need only the journal below them.
quillory_test(journal_tool_tests LAYER quillory_journal tools/journal_tool_test.cpp)
target_link_libraries(journal_tool_tests PRIVATE quillory_qdata)
# Failed writes are tried on the tool itself, run as a shell runs it.
target_compile_definitions(journal_tool_tests PRIVATE QUILLORY_DATA_TOOL="$<TARGET_FILE:quillory-data>")
add_dependencies(journal_tool_tests quillory-data)
