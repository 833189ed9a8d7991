"""The narrated introduction on the real program: the lesson choice's "Introduction" leads through
the lesson loading screen to the preparation and the Welcome chapter; ">>" goes through all 22
chapters back to the lesson choice; "Quit" in the middle of the preparation leaves, and a second
entry runs to Welcome again."""

import os
import time

import harness
from front_door_steps import start_first_user
from introduction_steps import CHAPTERS, INTRODUCTION, NEXT_CHAPTER, QUIT_INTRODUCTION


class IntroductionTest(harness.SessionTest):

    def start_user(self):
        start_first_user(self.session)

    def enter_introduction(self):
        session = self.session
        first = session.trace_count()
        session.click(*INTRODUCTION)
        session.wait_for_trace(r"^TRACE screen 8$", start=first)
        return first

    def progress_since(self, first):
        return [line[len("TRACE progress "):] for line in self.session.trace_lines("")[first:]
                if line.startswith("TRACE progress ")]

    def test_next_chapter_leads_through_every_chapter_back_to_the_lesson_choice(self):
        session = self.session
        self.start_user()
        first = self.enter_introduction()
        session.wait_for_trace(r"^TRACE progress preparation$", start=first)
        session.wait_for_trace(r"^TRACE progress Welcome$", timeout=60, start=first)
        time.sleep(4)  # the Welcome chapter's first frames: title, picture and navigation
        session.pixels().save_png(os.path.join(harness.screenshot_folder(), "introduction_welcome.png"))
        for chapter in CHAPTERS[1:]:
            mark = session.trace_count()
            session.click(*NEXT_CHAPTER)
            session.wait_for_trace(r"^TRACE progress %s$" % chapter, start=mark)
            time.sleep(0.2)
        mark = session.trace_count()
        session.click(*NEXT_CHAPTER)
        session.wait_for_trace(r"^TRACE screen 6$", start=mark)
        self.assertEqual(self.progress_since(first), ["preparation", "waitInitialisation"] + CHAPTERS)
        self.assertIsNone(session.program.poll())

    def test_quit_during_the_preparation_and_a_second_entry_that_runs_to_welcome(self):
        session = self.session
        self.start_user()
        first = self.enter_introduction()
        session.click(*QUIT_INTRODUCTION)
        session.wait_for_trace(r"^TRACE screen 6$", start=first)
        self.assertNotIn("Welcome", self.progress_since(first))
        time.sleep(0.5)
        second = self.enter_introduction()
        session.wait_for_trace(r"^TRACE progress Welcome$", timeout=60, start=second)
        # The progress name still reads "preparation" from the first entry, so only the change on
        # is traced.
        self.assertEqual(self.progress_since(second)[:2], ["waitInitialisation", "Welcome"])
        time.sleep(1)
        mark = session.trace_count()
        session.click(*QUIT_INTRODUCTION)
        session.wait_for_trace(r"^TRACE screen 6$", start=mark)
        self.assertIsNone(session.program.poll())


if __name__ == "__main__":
    harness.main()
