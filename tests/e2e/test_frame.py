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
        os.rmdir(os.path.join(session.data_folder, "ResourceFiles"))
        session.start(wait_for_window=False)
        self.assertEqual(session.wait_exit(), 8)
        self.assertEqual(session.screens(), [])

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
