# Tests of the picture loader against the files in tests/data/pictures.

get_filename_component(ZELK_PICTURE_TEST_DATA "${CMAKE_CURRENT_LIST_DIR}/../data" ABSOLUTE)

add_executable(tst_picture ${CMAKE_CURRENT_LIST_DIR}/tst_picture.cpp)
target_link_libraries(tst_picture PRIVATE zelk_picture Qt6::Test)
# Lets the executable find its files when started by hand, outside ctest.
target_compile_definitions(tst_picture PRIVATE ZELK_TEST_DATA_DIR="${ZELK_PICTURE_TEST_DATA}")

add_test(NAME tst_picture COMMAND tst_picture)
set_tests_properties(tst_picture PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZELK_TEST_DATA=${ZELK_PICTURE_TEST_DATA}"
    TIMEOUT 60
)
