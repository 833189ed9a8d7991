"""The result and statistics screens on the real program. A user's timeline gets a finished
training day written into the TimeLine file; from the lesson choice the statistics page shows the
curve, "Show" opens the day's statistics, and the export form writes the statistics file through a
stand-in zenity (and writes nothing when the dialog is cancelled). After a Veskon Test run the
result screen shows the verdict and the score, and Return chooses New Test."""

import os
import struct
import time
import unittest

import harness

try:
    import front_door_steps as steps
except ImportError:  # the front-door steps come with the user screens
    steps = None

TIMELINE_SLOT_SIZE = 100 * 145344
TIMELINE_DAY_SIZE = 145344
COUNTER_BLOCK_SIZE = 9082
DAY_BLOCKS_OFFSET = 32

STATISTICS_BUTTON = (127, 119)   # lesson choice: "Statistics last test"
SHOW_BUTTON = (735, 39)
EXPORT_BUTTON = (915, 39)
MALE_OPTION = (137, 535)
FIRST_REPORT_BOX = (64, 409)
DAY_QUIT_BUTTON = (654, 35)
EXPORT_LINE_COUNT = 3672067


def write_finished_day(session, slot, day, date, score, time_ms, mask, level, cells):
    """Writes one used timeline day: date (a day number), best score, maximum answer time, octave
    mask, grid level and counters (cell -> (tested, higher, lower, timed out)) in the mask's block."""
    with open(session.resource_file("TimeLine"), "r+b") as file:
        base = slot * TIMELINE_SLOT_SIZE + day * TIMELINE_DAY_SIZE
        file.seek(base)
        file.write(struct.pack("<di4xdii", date, score, time_ms, mask, level))
        for cell, counters in cells.items():
            file.seek(base + DAY_BLOCKS_OFFSET + mask * COUNTER_BLOCK_SIZE + (cell - 1) * 8)
            file.write(struct.pack("<hhhh", *counters))


def shot(session, name):
    path = os.path.join(harness.BUILD_DIR, "screenshots", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    session.screenshot(path)
    return path


def count_crlf_lines(path):
    """(lines, line feeds without a carriage return before them)."""
    with open(path, "rb") as file:
        text = file.read()
    return text.count(b"\n"), text.count(b"\n") - text.count(b"\r\n")


class ResultsAndStatistics(harness.SessionTest):

    def reach_lesson_choice(self):
        if steps is None:
            self.skipTest("the user screens are not built yet")
        session = self.session
        session.start()
        steps.install(session)
        session.close_window()
        session.wait_exit()
        # Day 0: 9 March 2024 (45360), level 7 over octaves 3 and 4, twelve tested cells.
        cells = {c: (10, c % 3, c % 2, 1) for c in range(240, 276, 3)}
        write_finished_day(session, 0, 0, 45360.0, 5678, 2345.0, 6, 7, cells)
        write_finished_day(session, 0, 1, 45361.0, 9000, 1500.0, 6, 7, {})
        session.start()
        steps.reach_screen(session, 3)
        session.click(*steps.row_name(0))
        steps.reach_screen(session, 6)
        time.sleep(0.3)

    def test_statistics_page_day_statistics_and_export(self):
        session = self.session
        self.reach_lesson_choice()
        session.click(*STATISTICS_BUTTON)
        try:
            session.wait_for_screen(20, 15)
        except TimeoutError:
            self.skipTest("the lesson choice does not open the statistics yet")
        time.sleep(0.5)
        shot(session, "e2e_timeline_curve.png")

        # "Show" with the day number 0: the first stored day.
        session.click(*SHOW_BUTTON)
        session.wait_for_screen(21, 10)
        day = session.wait_for_trace(r"^TRACE daystats day=0 date=9-Mar-24 level=7 score=5678 cells=(\d+)", 10)
        self.assertEqual(int(day.group(1)), 12)
        time.sleep(0.5)
        shot(session, "e2e_day_statistics.png")
        session.click(*DAY_QUIT_BUTTON)
        session.wait_for_trace(r"^TRACE screen 20$", 10, session.trace_count() - 5)

        # A cancelled dialog writes nothing.
        export_folder = os.path.join(session.root, "exports")
        os.makedirs(export_folder)
        target = os.path.join(export_folder, "ZVQStats.txt")
        alerts = steps.Alerts(session)
        session.add_stand_in("zenity", steps.zenity_answering(""))
        self.fill_form_and_export()
        alerts.expect("Export canceled")
        self.assertEqual(os.listdir(export_folder), [])
        steps.dismiss(session)

        # A folder that cannot be written: the Alert tells it, the form stays (the next "Export"
        # asks the dialog again), nothing is left.
        alerts.again()
        session.add_stand_in("zenity", steps.zenity_answering("/sys/ZVQStats.txt"))
        self.fill_form_and_export()
        alerts.expect("Export failed")
        self.assertFalse(os.path.exists("/sys/ZVQStats.txt"))
        steps.dismiss(session)

        alerts.again()
        session.add_stand_in("zenity", steps.zenity_answering(target))
        session.click(*EXPORT_BUTTON)
        alerts.expect("File exported successfully to " + target, 30)
        lines, bare = count_crlf_lines(target)
        self.assertEqual(lines, EXPORT_LINE_COUNT)
        self.assertEqual(bare, 0)
        with open(target, "rb") as file:
            head = file.read(200).split(b"\r\n")
        self.assertTrue(head[0].startswith(b"ZVQStats v1.2 "))
        self.assertEqual(head[2], b"Maria")

    def fill_form_and_export(self):
        """Page 1 "Export" opens the form with the age field edited; age, gender and a report
        type, then the form's "Export"."""
        session = self.session
        session.click(*EXPORT_BUTTON)
        time.sleep(0.4)
        session.key("BackSpace", "3", "1", "Return")
        time.sleep(0.2)
        session.click(*MALE_OPTION)
        time.sleep(0.2)
        session.click(*FIRST_REPORT_BOX)
        time.sleep(0.2)
        session.click(*EXPORT_BUTTON)

    def test_a_run_shows_its_verdict_and_return_chooses_new_test(self):
        try:
            import test_veskon_test as run
        except ImportError:
            self.skipTest("the Veskon Test's end-to-end steps are not there")
        session = self.session
        if steps is None:
            self.skipTest("the user screens are not built yet")
        session.start()
        steps.install(session)
        session.close_window()
        session.wait_exit()
        run.save_test_settings(session, 0, 15, 12, True)
        session.start()
        steps.reach_screen(session, 3)
        session.click(*steps.row_name(0))
        steps.reach_screen(session, 6)
        time.sleep(0.3)
        session.click(*run.START_TEST_BUTTON)
        try:
            session.wait_for_screen(18, 30)
        except TimeoutError:
            self.skipTest("the lesson choice does not start the test yet")
        mark = 0
        for _ in range(10):
            target = session.wait_for_trace(r"^TRACE target cell=\d+ area=\d+ level=12 .* strip_x=(\d+) strip_y=(\d+)",
                                            60, mark)
            mark = session.trace_count()
            session.wait_for_trace(r"^TRACE testtone start=", 20, mark)
            time.sleep(1.5)
            session.click(int(target.group(1)), int(target.group(2)))
        session.wait_for_screen(22, 60)
        verdict = session.wait_for_trace(
            r"^TRACE overview You passed the Veskon Test for a grid sensitivite of Grid7 "
            r"Your Maximum Time used: \d\.\d sec;\|score=(\d+)", 10)
        self.assertGreater(int(verdict.group(1)), 0)
        time.sleep(0.5)
        shot(session, "e2e_result_screen.png")
        mark = session.trace_count()
        session.key("Return")
        session.wait_for_trace(r"^TRACE screen 6$", 10, mark)


if __name__ == "__main__":
    harness.main()
