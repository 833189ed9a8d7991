"""The Veskon Test on the real program: a user whose saved settings are level 12, all four
octaves and the distance strip starts the test, answers every note on the strip about 1.5 s after
its test tone began (at the place the test build's trace names), and the run hands over to the
result screen; the users and timeline files then hold the run's counters and today's score."""

import os
import struct
import time

import harness
import front_door_steps as steps

START_TEST_BUTTON = (910, 144)
USER_RECORD_SIZE = steps.USER_RECORD_SIZE
GRID_COUNTERS_OFFSET = 4208
COUNTER_BLOCK_SIZE = 9082


def save_test_settings(session, slot, mask, level, distance_test):
    with open(session.resource_file("UsersFile"), "r+b") as file:
        file.seek(slot * USER_RECORD_SIZE + 116)
        file.write(struct.pack("<iiB", mask, level, 1 if distance_test else 0))


def counter_totals(session, slot, mask):
    with open(session.resource_file("UsersFile"), "rb") as file:
        file.seek(slot * USER_RECORD_SIZE + GRID_COUNTERS_OFFSET + mask * COUNTER_BLOCK_SIZE)
        block = file.read(1135 * 8)
    totals = [0, 0, 0, 0]
    for cell in range(1135):
        for i, value in enumerate(struct.unpack_from("<hhhh", block, cell * 8)):
            totals[i] += value
    return totals


class VeskonTestRun(harness.SessionTest):

    def shot(self, name):
        self.session.screenshot(os.path.join(harness.screenshot_folder(), name))

    def test_a_level_12_strip_run_reaches_the_result_screen_and_stores_its_result(self):
        session = self.session
        session.start()
        steps.install(session)
        session.close_window()
        session.wait_exit()
        save_test_settings(session, 0, 15, 12, True)
        session.start()
        steps.reach_screen(session, 3)
        session.click(*steps.row_name(0))
        steps.reach_screen(session, 6)
        time.sleep(0.3)
        session.click(*START_TEST_BUTTON)
        session.wait_for_screen(18, 30)
        mark = 0
        for note in range(10):
            target = session.wait_for_trace(r"^TRACE target cell=(\d+) area=(\d+) level=12 .* strip_x=(\d+) strip_y=(\d+)",
                                            60, mark)
            mark = session.trace_count()
            session.wait_for_trace(r"^TRACE testtone start=", 20, mark)
            if note == 0:
                time.sleep(1.0)
                session.move(int(target.group(3)), int(target.group(4)))
                time.sleep(0.4)
                self.shot("e2e_veskon_answer.png")
                time.sleep(0.1)
            else:
                time.sleep(1.5)
            session.click(int(target.group(3)), int(target.group(4)))
            if note == 0:
                time.sleep(1.0)
                self.shot("e2e_veskon_feedback.png")
            if note == 1:
                session.wait_for_trace(r"^TRACE progress prepareExercise", 30, mark)
                time.sleep(0.6)
                self.shot("e2e_veskon_countdown.png")
        session.wait_for_screen(22, 60)
        result = session.wait_for_trace(r"^TRACE result score=(\d+) level=12 passed=12", 5)
        score = int(result.group(1))
        self.assertGreater(score, 0)
        tested, higher, lower, timed_out = counter_totals(session, 0, 15)
        self.assertEqual(tested, 10)
        self.assertEqual(higher + lower + timed_out, 0)
        date, day_score, time_ms, mask, level = steps.timeline_day(session, 0, 0)
        self.assertEqual(day_score, score)
        self.assertEqual((mask, level), (15, 12))
        self.assertGreater(time_ms, 1000)
        self.assertLess(time_ms, 6000)


if __name__ == "__main__":
    harness.main()
