"""The lesson choice screen on the real program with the generated data folder: a user installed
through the first-use screen and started on the user selection screen sets the Veskon Test options
and starts the test or the introduction; the lesson is prepared on screen 11 and handed over."""

import os
import struct
import time

import harness
from front_door_steps import Alerts, dismiss, start_first_user
from introduction_steps import INTRODUCTION, QUIT_INTRODUCTION

# Places on the lesson choice screen (program coordinates, origin bottom left).
OCTAVE_BOX = {2: (720, 144), 3: (750, 144), 4: (780, 144), 5: (810, 144)}
STARTING_LEVEL_LIST = (980, 480)
START_TEST = (900, 144)

# The octave picture lies with its lower left corner at (110, 180); octave o's band starts 6 + 118
# (o - 2) pixels above it. A point inside each band, left of the keys and below the lettering.
def band_point(octave):
    return (110 + 9 + 30, 180 + 6 + 118 * (octave - 2) + 10)


def saved_settings(session, slot=0):
    """(octave mask, starting level, distance flag) of a users-file slot."""
    with open(session.resource_file("UsersFile"), "rb") as file:
        file.seek(slot * 149528 + 116)
        data = file.read(9)
    mask, level = struct.unpack_from("<ii", data, 0)
    return mask, level, data[8]


class LessonChoiceTest(harness.SessionTest):

    def start_user(self):
        start_first_user(self.session)

    def click(self, place, wait=0.25):
        self.session.click(*place)
        time.sleep(wait)

    def test_start_test_saves_the_options_and_hands_over_to_the_test(self):
        session = self.session
        self.start_user()
        self.assertEqual(saved_settings(session), (7, 1, 0), "a new user tests octaves 3, 4, 5 from Grid1200")
        for octave in (2, 3, 5):  # 3, 4, 5 ticked: 2 on, 3 and 5 off leaves 2 and 4
            self.click(OCTAVE_BOX[octave])
        self.click(STARTING_LEVEL_LIST)
        self.click((STARTING_LEVEL_LIST[0], STARTING_LEVEL_LIST[1] - 22 * 6))  # Grid50
        session.move(500, 700)
        time.sleep(0.3)

        picture = session.pixels()
        path = os.path.join(harness.screenshot_folder(), "lesson_choice_octaves_2_and_4.png")
        picture.save_png(path)
        brightness = {octave: sum(picture.pixel(*band_point(octave))) for octave in (2, 3, 4, 5)}
        for shaded in (3, 5):
            for clear in (2, 4):
                self.assertLess(brightness[shaded], brightness[clear] * 0.8, (brightness, path))

        first = session.trace_count()
        self.click(START_TEST)
        session.wait_for_screen(18)
        screens = [int(line.split()[2]) for line in session.trace_lines("")[first:]
                   if line.startswith("TRACE screen ")]
        self.assertEqual(screens, [11, 12, 18])
        self.assertEqual(saved_settings(session), (10, 6, 0))

    def test_the_introduction_is_prepared_and_shown(self):
        session = self.session
        self.start_user()
        first = session.trace_count()
        self.click(INTRODUCTION)
        session.wait_for_screen(8)
        screens = [int(line.split()[2]) for line in session.trace_lines("")[first:]
                   if line.startswith("TRACE screen ")]
        self.assertEqual(screens, [11, 8])
        self.assertEqual(saved_settings(session), (7, 1, 0), "the introduction saves no test options")
        # The introduction starts with its preparation; its "Quit" leads back.
        session.wait_for_trace(r"^TRACE progress preparation$", start=first)
        first = session.trace_count()
        session.click(*QUIT_INTRODUCTION)
        session.wait_for_trace(r"^TRACE screen 6$", start=first)

    def test_without_an_octave_the_test_does_not_start_and_nothing_is_saved(self):
        session = self.session
        self.start_user()
        for octave in (3, 4, 5):
            self.click(OCTAVE_BOX[octave])
        self.click(STARTING_LEVEL_LIST)
        self.click((STARTING_LEVEL_LIST[0], STARTING_LEVEL_LIST[1] - 22 * 4))  # Grid200, level 4
        alerts = Alerts(session)
        self.click(START_TEST, 0.5)
        alerts.expect("At least one octave must be selected")
        dismiss(session)
        time.sleep(0.5)
        # Start Test ran once: its Alert is not raised again frame after frame.
        shown = [line for line in alerts.since_mark() if line.startswith("At least one octave")]
        self.assertEqual(len(shown), 1, alerts.since_mark())
        self.assertEqual(session.screens()[-1], 6)
        self.assertEqual(saved_settings(session), (7, 1, 0))
        # With an octave ticked again the test starts.
        self.click(OCTAVE_BOX[5])
        self.click(START_TEST)
        session.wait_for_screen(18)
        self.assertEqual(saved_settings(session), (1, 4, 0))


if __name__ == "__main__":
    harness.main()
