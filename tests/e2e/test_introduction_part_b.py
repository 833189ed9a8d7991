"""Lecture part B of the narrated introduction on the real program: every chapter from 16 on shows
its scene (screenshots of one frame each), the last chapter plays in real time and ends the
introduction by itself on the lesson choice, and the lesson choice's keyboard list leads into the
introduction as its "Introduction" button does."""

import os
import time

import harness
from front_door_steps import start_first_user
from introduction_steps import CHAPTERS, INTRODUCTION, NEXT_CHAPTER, QUIT_INTRODUCTION

# Seconds after a chapter's start at which its screenshot is taken (about 21 ticks a second): a
# moment with its demonstration on the screen.
PART_B_MOMENTS = {
    "ZelvaroErrorEncouraging": 9,       # tick ~200: the test screen and the option list, "First, ..."
    "ZelvaroDistanceForcing": 8,        # tick ~650: the distance bar, "When activated, ..."
    "VeskonIdentifyGridDistance": 12,   # tick ~4420: B5 highlighted
    "VeskonTestEasyTest": 7,            # tick ~7140: the easy-test title with the red circle
    "ZelvaroOctaveSelection": 5,        # tick ~9620: the octave boxes circled
    "ZelvaroFixedReference": 5,         # tick ~11750: the equal-tempered box ticked
    "ZelvaroTimeLine": 15,              # tick ~13020: the timeline page
}


class IntroductionPartBTest(harness.SessionTest):

    def start_user(self):
        start_first_user(self.session)

    def enter_introduction(self):
        session = self.session
        first = session.trace_count()
        session.click(*INTRODUCTION)
        session.wait_for_trace(r"^TRACE screen 8$", start=first)
        session.wait_for_trace(r"^TRACE progress Welcome$", timeout=60, start=first)
        return first

    def next_chapter(self, chapter):
        mark = self.session.trace_count()
        self.session.click(*NEXT_CHAPTER)
        self.session.wait_for_trace(r"^TRACE progress %s$" % chapter, start=mark)

    def screenshot(self, name):
        picture = self.session.pixels()
        picture.save_png(os.path.join(harness.screenshot_folder(), name))
        return picture

    def assert_drawn(self, picture, what):
        """The scene is more than the cleared background and the navigation."""
        colours = set()
        for y in range(120, 700, 20):
            for x in range(20, 1020, 20):
                colours.add(picture.pixel(x, y))
        self.assertGreater(len(colours), 20, what)

    def test_every_part_b_chapter_shows_its_scene(self):
        self.start_user()
        self.enter_introduction()
        for chapter in CHAPTERS[1:14]:
            self.next_chapter(chapter)
            time.sleep(0.2)
        for chapter in CHAPTERS[14:21]:
            self.next_chapter(chapter)
            time.sleep(PART_B_MOMENTS[chapter])
            picture = self.screenshot("introduction_%s.png" % chapter)
            self.assert_drawn(picture, chapter)
        self.assertIsNone(self.session.program.poll())

    def test_the_last_chapter_plays_in_real_time_and_ends_on_the_lesson_choice(self):
        session = self.session
        self.start_user()
        first = self.enter_introduction()
        for chapter in CHAPTERS[1:]:
            self.next_chapter(chapter)
            time.sleep(0.2)
        started = time.monotonic()
        # The last chapter is 1791 frames of 46 ms: about 82 seconds.
        time.sleep(30)   # tick ~14450: the deviation from the standard distances
        self.assert_drawn(self.screenshot("introduction_ZelvaroGridLayout_deviation.png"), "deviation")
        time.sleep(40)   # tick ~15320: the accuracy band over the timeline page
        self.assert_drawn(self.screenshot("introduction_ZelvaroGridLayout_accuracy.png"), "accuracy")
        mark = session.trace_count()
        session.wait_for_trace(r"^TRACE screen 6$", timeout=300, start=mark)
        self.assertGreater(time.monotonic() - started, 75, "the chapter played in real time")
        progress = [line[len("TRACE progress "):] for line in session.trace_lines("")[first:]
                    if line.startswith("TRACE progress ")]
        self.assertEqual(progress[-1], "ZelvaroGridLayout", "the introduction ended by itself")
        time.sleep(1)
        self.screenshot("introduction_end_lesson_choice.png")
        self.assertIsNone(session.program.poll())
        # The lesson choice works as before: the introduction can start again.
        again = session.trace_count()
        session.click(*INTRODUCTION)
        session.wait_for_trace(r"^TRACE progress Welcome$", timeout=60, start=again)
        mark = session.trace_count()
        session.click(*QUIT_INTRODUCTION)
        session.wait_for_trace(r"^TRACE screen 6$", start=mark)

    def test_the_keyboard_lesson_list_leads_into_the_introduction(self):
        session = self.session
        self.start_user()
        first = session.trace_count()
        session.focus()
        session.key("Down")      # from Start Test to the first row of the list: the introduction
        session.key("Return")
        session.wait_for_trace(r"^TRACE screen 8$", start=first)
        session.wait_for_trace(r"^TRACE progress Welcome$", timeout=60, start=first)
        mark = session.trace_count()
        session.click(*QUIT_INTRODUCTION)
        session.wait_for_trace(r"^TRACE screen 6$", start=mark)


if __name__ == "__main__":
    harness.main()
