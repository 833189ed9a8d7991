"""Every way out of the program ends clean: the sound sources and buffers are deleted before their
context, the output and capture devices are closed and the log is closed. The ways out: the
window's close box, an Exit button, a fatal stop, the loss of the X server and a request to end
from outside (the SIGTERM a desktop session sends its programs when it ends).

The audio library says what a process leaves behind when it is told to log (ALSOFT_LOGLEVEL):
"ReleaseALSources: (...) Deleted 13 Sources" when a context is destroyed with sources in it, the
same for buffers when a device is closed with buffers in it, and "2 devices not closed" when the
process ends with devices open. Level 3 adds its information lines to the warnings and errors of
level 2; they show that its log reaches the test at all."""

import os
import re
import signal
import time

import harness
from front_door_steps import EXIT_BUTTON_FIRST_USE, reach_screen, start_first_user
from introduction_steps import INTRODUCTION

LOGGING = {"ALSOFT_LOGLEVEL": "3"}
LEFT_BEHIND = re.compile(r"Deleted \d+ \w+|devices? not closed|possible leak")


class CleanEndTest(harness.SessionTest):

    def start(self):
        self.session.start(**LOGGING)

    def assert_nothing_left_behind(self, log=b""):
        session = self.session
        library_lines = session.trace_lines("AL lib: ")
        # The library logged: it opened the output and the microphone.
        self.assertTrue(any("alcOpenDevice: Created device" in line for line in library_lines))
        self.assertTrue(any("alcCaptureOpenDevice: Created device" in line for line in library_lines))
        self.assertEqual([line for line in library_lines if LEFT_BEHIND.search(line)], [])
        # The log holds what the end wrote and no more: it was closed, which gives its reserve back.
        path = session.resource_file("debug.txt")
        with open(path, "rb") as file:
            self.assertEqual(file.read(), log)
        self.assertLess(os.stat(path).st_blocks * 512, 16384)

    def test_closing_the_window_during_the_narration(self):
        # The introduction holds its narration buffers, one of them playing, besides the sample
        # set and the replay's names.
        session = self.session
        start_first_user(session, **LOGGING)
        start = session.trace_count()
        session.click(*INTRODUCTION)
        session.wait_for_trace(r"^TRACE progress Welcome$", timeout=60, start=start)
        session.close_window()
        self.assertEqual(session.wait_exit(), 0)
        self.assert_nothing_left_behind()

    def test_exit_button(self):
        session = self.session
        self.start()
        reach_screen(session, 2)
        session.key("Escape")  # gives up the entry of the name, which the screen begins with
        time.sleep(0.3)
        session.click(*EXIT_BUTTON_FIRST_USE)
        self.assertEqual(session.wait_exit(), 0)
        self.assertIn(25, session.screens())
        self.assert_nothing_left_behind()

    def test_fatal_stop_while_the_start_up_music_plays(self):
        # A sample late in the set that is no Ogg Vorbis stream: the start-up music and most of the
        # samples are loaded when the stop comes.
        session = self.session
        sample = os.path.join(session.data_folder, "sounds", "ZorboFeedbackFantastic.ogg")
        with open(sample, "r+b") as file:
            file.truncate(100)
        self.start()
        self.assertEqual(session.wait_exit(60), 24)
        self.assertEqual(session.screens(), [0])
        self.assert_nothing_left_behind(b"Calvenor: strange situation detected stopNumber=4024 errorHint=0 "
                                        + sample.encode() + b"\r\n")

    def test_losing_the_x_server(self):
        session = self.session
        self.start()
        reach_screen(session, 2)
        session.end_display()
        code = session.wait_exit()
        self.assert_nothing_left_behind()
        self.assertEqual(code, 1)
        self.assertEqual(session.trace_lines("Zelvaro: "),
                         ["Zelvaro: the connection to the X display %s is lost" % session.display])

    def test_a_request_to_end_from_the_session(self):
        # As the close box: an orderly end with exit code 0.
        session = self.session
        self.start()
        reach_screen(session, 2)
        os.kill(session.program.pid, signal.SIGTERM)
        self.assertEqual(session.wait_exit(), 0)
        self.assert_nothing_left_behind()


if __name__ == "__main__":
    harness.main()
