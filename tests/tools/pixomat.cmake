quillory_test(pixomat_tests LAYER quillory_display tools/pixomat_test.cpp)
target_link_libraries(pixomat_tests PRIVATE quillory_pixomat)
target_compile_definitions(pixomat_tests PRIVATE PIXOMAT_BINARY="$<TARGET_FILE:pixomat>")
add_dependencies(pixomat_tests pixomat)
