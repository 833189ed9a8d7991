"""The program frame: window, orderly end, missing data folder, no capture device."""

import os

import harness


class FrameTest(harness.SessionTest):

    def test_window_size_title_and_orderly_close(self):
        session = self.session
        session.start()
        self.assertEqual(session.window_name(), "Zelvaro")
        self.assertEqual(session.window_geometry(), (1124, 765))
        session.wait_for_screen(0)
        session.close_window()
        self.assertEqual(session.wait_exit(), 0)
        # The log was created empty and closed: nothing but an orderly end happened.
        with open(session.resource_file("debug.txt"), "rb") as log:
            self.assertEqual(log.read(), b"")

    def test_missing_resource_files_folder_ends_with_code_8_before_any_window(self):
        session = self.session
        folder = os.path.join(session.data_folder, "ResourceFiles")
        os.rmdir(folder)
        session.start(wait_for_window=False)
        self.assertEqual(session.wait_exit(), 8)
        self.assertEqual(session.screens(), [])
        # Without a log, standard error says why.
        self.assertIn("Zelvaro: cannot create the log debug.txt in %s: No such file or directory" % folder,
                      session.trace_lines(""))

    def test_no_sound_device_is_left_open_at_an_orderly_end_or_a_fatal_stop(self):
        session = self.session
        # The audio library's errors on standard error (the sessions hide them otherwise); it
        # names every device a process leaves open.
        session.start(ALSOFT_LOGLEVEL="1")
        session.wait_for_screen(0)
        session.close_window()
        self.assertEqual(session.wait_exit(), 0)
        self.assertEqual([line for line in session.trace_lines("") if "alc_cleanup" in line], [])

        # A picture archive shorter than one block: a fatal stop while the window opens.
        archive = os.path.join(session.data_folder, "images.prod", "Images8")
        with open(archive, "r+b") as file:
            file.truncate(100)
        session.start(wait_for_window=False, ALSOFT_LOGLEVEL="1")
        self.assertEqual(session.wait_exit(), 4)
        with open(session.resource_file("debug.txt"), "rb") as log:
            self.assertEqual(log.read(), b"Calvenor: strange situation detected stopNumber=4254 errorHint=0 "
                             + archive.encode() + b"\r\n")
        self.assertEqual([line for line in session.trace_lines("") if "alc_cleanup" in line], [])

    def test_no_capture_device_shows_the_terminate_screen(self):
        session = self.session
        # OpenAL Soft's null backend opens output but has no capture.
        session.start(ALSOFT_DRIVERS="null")
        session.wait_for_screen(1)
        self.assertNotIn(0, session.screens())
        session.close_window()
        self.assertEqual(session.wait_exit(), 0)


if __name__ == "__main__":
    harness.main()
