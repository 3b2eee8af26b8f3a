# Tests of the sound player against the files in tests/data/sounds.
#
# tst_sound runs with no audio server to talk to: everything but the capture
# case, which skips. tst_sound_capture runs the same binary under a private
# PulseAudio with a null sink and records what comes out, to show that the
# tone is really heard.

get_filename_component(ZELK_SOUND_TEST_DATA "${CMAKE_CURRENT_LIST_DIR}/../data" ABSOLUTE)

add_executable(tst_sound ${CMAKE_CURRENT_LIST_DIR}/tst_sound.cpp)
target_link_libraries(tst_sound PRIVATE zelk_platform Qt6::Test)
# Lets the executable find its files when started by hand, outside ctest.
target_compile_definitions(tst_sound PRIVATE ZELK_TEST_DATA_DIR="${ZELK_SOUND_TEST_DATA}")

add_test(NAME tst_sound COMMAND tst_sound)
# Only the capture case runs against the server: Qt 6.4's PulseAudio output
# locks up after a dozen or so quick changes of file, which the rest of the
# suite makes, and that is already covered by the plain run.
add_test(NAME tst_sound_capture
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/run_with_pulse.sh $<TARGET_FILE:tst_sound> toneIsHeard)
set_tests_properties(tst_sound tst_sound_capture PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZELK_TEST_DATA=${ZELK_SOUND_TEST_DATA}"
    TIMEOUT 60
)
# The script gives 77 when pulseaudio, parecord or sox is missing.
set_tests_properties(tst_sound_capture PROPERTIES SKIP_RETURN_CODE 77)
# Keep the plain run off whatever sound server the desktop has, so that it
# neither beeps at the developer nor depends on one being there.
set_tests_properties(tst_sound PROPERTIES
    ENVIRONMENT_MODIFICATION "PULSE_SERVER=set:unix:/nonexistent/zelk-no-sound-server;ZELK_PULSE_CAPTURE=unset:"
)
