quillory_test(wavsynth_tests LAYER quillory_platform tools/wavsynth_test.cpp)
target_link_libraries(wavsynth_tests PRIVATE quillory_wavsynth)
target_compile_definitions(wavsynth_tests PRIVATE WAVSYNTH_BINARY="$<TARGET_FILE:wavsynth>")
add_dependencies(wavsynth_tests wavsynth)
