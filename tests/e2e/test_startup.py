"""The start-up loading screen and the terminate screen on the generated data folder."""

import os
import time

import harness

USER_RECORD = 149528
TIMELINE_DAY = 145344
SCORE_RECORD = 136


def make_data_files(session):
    """A complete set of data files of the right sizes (all bytes 0), as sparse files."""
    for name, size in (("UsersFile", 20 * USER_RECORD), ("TimeLine", 20 * 100 * TIMELINE_DAY),
                       ("ScoreFile", 4 * SCORE_RECORD)):
        with open(session.resource_file(name), "wb") as file:
            file.truncate(size)


def dark_pixels(picture, left, bottom, right, top):
    return sum(1 for x in range(left, right) for y in range(bottom, top)
               if sum(picture.pixel(x, y)) < 300)


class StartupTest(harness.SessionTest):

    def test_fresh_data_folder_reaches_the_first_use_screen(self):
        session = self.session
        started = time.monotonic()
        session.start()
        shown = session.wait_for_shown(2, timeout=30)
        print("launch to first frame of screen 2: %.2f s" % (shown - started))
        self.assertEqual(session.screens(), [0, 2])
        # Nothing was created: the first-use screen creates the data files.
        self.assertFalse(os.path.exists(session.resource_file("UsersFile")))

    def test_valid_users_file_reaches_the_user_selection_screen(self):
        session = self.session
        make_data_files(session)
        started = time.monotonic()
        session.start()
        shown = session.wait_for_shown(3, timeout=30)
        print("launch to first frame of screen 3: %.2f s" % (shown - started))
        self.assertEqual(session.screens(), [0, 3])

    def test_short_users_file_counts_as_none(self):
        session = self.session
        make_data_files(session)
        with open(session.resource_file("UsersFile"), "r+b") as file:
            file.truncate(19 * USER_RECORD)
        session.start()
        session.wait_for_screen(2, timeout=30)

    def test_exit_during_loading_ends_the_program(self):
        session = self.session
        session.start()
        session.wait_for_screen(0)
        # Wait until the progress bar's bright part has begun (x 345..595 at y 100..120).
        deadline = time.monotonic() + 20
        while True:
            picture = session.pixels()
            red, green, blue = picture.pixel(350, 110)
            if red > 200 or time.monotonic() > deadline:
                break
            time.sleep(0.2)
        self.assertGreater(red, 200)
        picture.save_png(os.path.join(harness.screenshot_folder(), "startup_loading.png"))
        # The mascot of the loop animation (centred at 175, 150) and the status picture are drawn.
        self.assertGreater(dark_pixels(picture, 60, 100, 290, 200), 50)
        # The Exit button spans 580..643 x 158..176.
        session.click(611, 167)
        self.assertEqual(session.wait_exit(), 0)
        self.assertNotIn(2, session.screens())
        with open(session.resource_file("debug.txt"), "rb") as log:
            self.assertEqual(log.read(), b"")

    def test_no_capture_device_shows_sorry_and_close_ends_the_program(self):
        session = self.session
        session.start(ALSOFT_DRIVERS="null")
        session.wait_for_screen(1)
        time.sleep(0.5)
        picture = session.pixels()
        picture.save_png(os.path.join(harness.screenshot_folder(), "terminate_screen.png"))
        self.assertGreater(dark_pixels(picture, 128, 616, 180, 632), 10)   # "Sorry"
        self.assertGreater(dark_pixels(picture, 60, 100, 290, 200), 50)    # the mascot
        session.click(150, 277, button=3)   # a right click on Close does nothing
        time.sleep(0.5)
        self.assertIsNone(session.program.poll())
        session.click(150, 277)
        self.assertEqual(session.wait_exit(), 0)
        self.assertEqual(session.screens(), [1, 25])


if __name__ == "__main__":
    harness.main()
