"""The introduction's first two chapters on the real program in real time: "Welcome" and "Test
Program Overview" play by themselves (about two minutes) and hand over to "TestDescription"; every
narration clip starts on the tick its table names, on the frame grid and on the narration's time
line; screenshots are taken while chosen clips speak."""

import os
import re
import time

import harness
from front_door_steps import start_first_user
from introduction_steps import INTRODUCTION

FRAME_MS = 2048 * 1000 / 44100

# The clips of the two chapters and the ticks at which their rows start them.
WELCOME_CLIPS = {4: 66, 5: 174, 6: 316, 7: 417, 8: 587, 9: 651, 10: 711, 11: 772, 12: 849, 2: 1025}
OVERVIEW_CLIPS = {13: 1111, 14: 1184, 15: 1326, 16: 1479, 17: 1590, 18: 1717, 19: 1917, 20: 1982,
                  21: 2025, 22: 2064, 23: 2117, 24: 2286}

# Screenshots: (clip, seconds after its start, file name).
SHOTS = [(4, 2.0, "intro_welcome_clip4.png"),
         (7, 2.0, "intro_welcome_clip7.png"),
         (2, 0.1, "intro_welcome_click.png"),
         (14, 2.0, "intro_overview_clip14.png"),
         (19, 1.5, "intro_overview_clip19.png"),
         (22, 1.0, "intro_overview_clip22.png"),
         (23, 2.0, "intro_overview_clip23.png")]

CLIP_LINE = re.compile(r"^TRACE clip (\d+) tick (\d+) drawn (-?\d+) due (-?\d+)$")


class IntroductionRealTimeTest(harness.SessionTest):

    def clip_starts(self, first):
        starts = []
        for line in self.session.trace_lines("")[first:]:
            match = CLIP_LINE.match(line)
            if match:
                starts.append(tuple(int(value) for value in match.groups()))
        return starts

    def test_welcome_and_the_test_overview_keep_the_narrations_time(self):
        session = self.session
        start_first_user(session)
        first = session.trace_count()
        session.click(*INTRODUCTION)
        session.wait_for_trace(r"^TRACE progress Welcome$", timeout=60, start=first)

        folder = harness.screenshot_folder()
        for clip, delay, name in SHOTS:
            session.wait_for_trace(r"^TRACE clip %d tick" % clip, timeout=90, start=first)
            time.sleep(delay)
            session.pixels().save_png(os.path.join(folder, name))
        session.wait_for_trace(r"^TRACE progress TestDescription$", timeout=90, start=first)
        self.assertIsNone(session.program.poll())

        starts = self.clip_starts(first)
        welcome = [s for s in starts if s[0] in WELCOME_CLIPS and s[1] < 1071]
        overview = [s for s in starts if s[0] in OVERVIEW_CLIPS and 1071 <= s[1] <= 2397]
        # Every clip once, in order, at its table tick.
        self.assertEqual([(clip, tick) for clip, tick, _, _ in welcome],
                         sorted(WELCOME_CLIPS.items(), key=lambda item: item[1]))
        self.assertEqual([(clip, tick) for clip, tick, _, _ in overview],
                         sorted(OVERVIEW_CLIPS.items(), key=lambda item: item[1]))
        report = []
        for chapter in (welcome, overview):
            _, first_tick, first_drawn, _ = chapter[0]
            for clip, tick, drawn, due in chapter:
                # The frame that starts the clip came no later than one frame after the grid had it due...
                late = drawn - due
                # ... and the clip keeps its place on the chapter's narration time line.
                drift = (drawn - first_drawn) - (tick - first_tick) * FRAME_MS
                report.append("clip %3d tick %4d late %3d ms drift %6.1f ms" % (clip, tick, late, drift))
                self.assertLessEqual(late, FRAME_MS, report[-1])
                self.assertLessEqual(abs(drift), FRAME_MS, report[-1])
        with open(os.path.join(folder, "intro_real_time_clips.txt"), "w") as file:
            file.write("\n".join(report) + "\n")


if __name__ == "__main__":
    harness.main()
