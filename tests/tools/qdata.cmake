quillory_test(qdata_tests tools/qdata_test.cpp)
target_link_libraries(qdata_tests PRIVATE quillory_qdata)
