"""The Veskon Test on the real program: a user whose saved settings are level 12, all four
octaves and the distance strip starts the test, answers every note on the strip about 1.5 s after
its test tone began (at the place the test build's trace names), and the run hands over to the
result screen; the users and timeline files then hold the run's counters and today's score."""

import os
import time

import harness
import front_door_steps as steps
import veskon_run_steps as run


class VeskonTestRun(harness.SessionTest):

    def shot(self, name):
        self.session.screenshot(os.path.join(harness.screenshot_folder(), name))

    def test_a_level_12_strip_run_reaches_the_result_screen_and_stores_its_result(self):
        session = self.session
        steps.start_first_user(session, lambda s: run.save_test_settings(s, 0, 15, 12, True))
        run.start_test(session)

        def before_click(note, x, y):
            if note == 0:  # the pointer over the answer before the click
                time.sleep(1.0)
                session.move(x, y)
                time.sleep(0.4)
                self.shot("e2e_veskon_answer.png")

        def after_click(note):
            if note == 0:
                time.sleep(1.0)
                self.shot("e2e_veskon_feedback.png")
            elif note == 1:  # the countdown of the third note
                session.wait_for_trace(r"^TRACE progress prepareExercise", 30, session.trace_count())
                time.sleep(0.6)
                self.shot("e2e_veskon_countdown.png")

        run.answer_notes(session, 10, 12, before_click=before_click, after_click=after_click)
        session.wait_for_screen(22, 60)
        result = session.wait_for_trace(r"^TRACE result score=(\d+) level=12 passed=12", 5)
        score = int(result.group(1))
        self.assertGreater(score, 0)
        tested, higher, lower, timed_out = run.counter_totals(session, 0, 15)
        self.assertEqual(tested, 10)
        self.assertEqual(higher + lower + timed_out, 0)
        date, day_score, time_ms, mask, level = steps.timeline_day(session, 0, 0)
        self.assertEqual(day_score, score)
        self.assertEqual((mask, level), (15, 12))
        self.assertGreater(time_ms, 1000)
        self.assertLess(time_ms, 6000)

    def test_a_key_during_get_ready_costs_no_answer(self):
        session = self.session
        steps.start_first_user(session, lambda s: run.save_test_settings(s, 0, 15, 12, True))
        run.start_test(session)
        # A key while "Get Ready" counts down: no status bar shows, so nothing may wait for a click.
        session.wait_for_trace(r"^TRACE progress prepareExercise", 60)
        time.sleep(0.3)
        session.key("x")
        target = session.wait_for_trace(r"^TRACE target cell=(\d+) area=\d+ level=12 .* strip_x=(\d+) strip_y=(\d+)",
                                        30)
        mark = session.last_trace_index + 1
        session.wait_for_trace(r"^TRACE testtone start=", 20, mark)
        time.sleep(1.0)
        session.click(int(target.group(2)), int(target.group(3)))
        answer = session.wait_for_trace(r"^TRACE answer cell=(\d+) target=(\d+) timeout=(\d)", 20, mark)
        self.assertEqual(answer.group(3), "0")
        self.assertEqual(answer.group(1), target.group(1))
        self.assertEqual(answer.group(2), target.group(1))


if __name__ == "__main__":
    harness.main()
