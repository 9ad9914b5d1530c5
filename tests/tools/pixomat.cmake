quillory_test(pixomat_tests LAYER quillory_display tools/pixomat_test.cpp)
target_link_libraries(pixomat_tests PRIVATE quillory_pixomat)
target_compile_definitions(pixomat_tests PRIVATE PIXOMAT_BINARY="$<TARGET_FILE:pixomat>")
add_dependencies(pixomat_tests pixomat)

# The shipped sets as SVG decks, the SVG they are written in, and image sets exported as decks (the
# export-deck command too): over the deck library alone, so they build without the table.
find_package(Qt6 REQUIRED COMPONENTS Svg)
quillory_test(pixomat_deck_tests LAYER quillory_decks tools/pixomat_decks_test.cpp)
target_link_libraries(pixomat_deck_tests PRIVATE quillory_pixomat Qt6::Svg)
target_compile_definitions(pixomat_deck_tests PRIVATE PIXOMAT_BINARY="$<TARGET_FILE:pixomat>")
add_dependencies(pixomat_deck_tests pixomat)
