"""The result and statistics screens on the real program. A user's timeline gets five finished
training days written into the TimeLine file; from the lesson choice the statistics page shows the
curve, ">" and "Show" open day 1's statistics (the first stored day), "Next Page" the next day's;
with one training day, "1" typed in the day field shows it; and the export form
writes the statistics file through a stand-in zenity (and writes nothing when the dialog is
cancelled or the folder cannot be written). After a Veskon Test run the
result screen shows the verdict and the score, and Return chooses New Test."""

import os
import struct
import time

import harness
import front_door_steps as steps
import veskon_run_steps as run

TIMELINE_DAY_SIZE = steps.TIMELINE_DAY_SIZE
COUNTER_BLOCK_SIZE = run.COUNTER_BLOCK_SIZE
DAY_BLOCKS_OFFSET = 32

STATISTICS_BUTTON = (127, 119)   # lesson choice: "Statistics last test"
DAY_FIELD = (642, 39)            # the day number
INCREMENT_BUTTON = (685, 39)     # ">" of the day number
SHOW_BUTTON = (735, 39)
EXPORT_BUTTON = (915, 39)        # page 1
FORM_EXPORT_BUTTON = (915, 139)  # the export form's, in its navigation box above the status bar
MALE_OPTION = (137, 535)
FIRST_REPORT_BOX = (64, 409)
DAY_NEXT_PAGE_BUTTON = (380, 35)
DAY_QUIT_BUTTON = (654, 35)
EXPORT_LINE_COUNT = 3672067

# The stored training days of the user: date (a day number), best score, maximum answer time,
# octave mask, grid level and counters (cell -> (tested, higher, lower, timed out)). Level 7
# (three cells a half-step) over octaves 3 and 4; day 1 has its targets in octave 3, day 2 in
# octave 4 (cells 240..275 and 276..311 are the notes C3..B3 and C4..B4).
DAYS = [
    (45360.0, 5678, 2345.0, 6, 7, {}),
    (45361.0, 9000, 1500.0, 6, 7, {c: (10, c % 3, c % 2, 1) for c in range(240, 276, 3)}),
    (45362.0, 7400, 2100.0, 6, 7, {c: (4, 0, 1, 0) for c in range(276, 312, 6)}),
    (45364.0, 14200, 1200.0, 6, 7, {}),
    (45365.0, 19800, 900.0, 6, 7, {}),
]


def write_finished_day(session, slot, day, date, score, time_ms, mask, level, cells):
    """Writes one used timeline day in the layout of the TimeLine file."""
    with open(session.resource_file("TimeLine"), "r+b") as file:
        base = slot * steps.TIMELINE_SLOT_SIZE + day * TIMELINE_DAY_SIZE
        file.seek(base)
        file.write(struct.pack("<di4xdii", date, score, time_ms, mask, level))
        for cell, counters in cells.items():
            file.seek(base + DAY_BLOCKS_OFFSET + mask * COUNTER_BLOCK_SIZE + (cell - 1) * 8)
            file.write(struct.pack("<hhhh", *counters))


def write_days(session):
    for day, values in enumerate(DAYS):
        write_finished_day(session, 0, day, *values)


def shot(session, name):
    path = os.path.join(harness.screenshot_folder(), name)
    session.screenshot(path)
    return path


def count_crlf_lines(path):
    """(lines, line feeds without a carriage return before them)."""
    with open(path, "rb") as file:
        text = file.read()
    return text.count(b"\n"), text.count(b"\n") - text.count(b"\r\n")


class ResultsAndStatistics(harness.SessionTest):

    def test_statistics_page_day_statistics_and_export(self):
        session = self.session
        steps.start_first_user(session, write_days)
        mark = session.trace_count()
        session.click(*STATISTICS_BUTTON)
        steps.reach_screen(session, 20, start=mark)
        shot(session, "e2e_timeline_curve.png")

        # ">" from the day number 0 chooses day 1, the first stored day, which "Show" opens;
        # "Next Page" shows the second.
        alerts = steps.Alerts(session)
        session.click(*INCREMENT_BUTTON)
        alerts.expect("StatsForDayPeriod set to 1")
        mark = session.trace_count()
        session.click(*SHOW_BUTTON)
        session.wait_for_trace(r"^TRACE daystats day=1 date=9-Mar-24 level=7 score=5678 cells=0$", 10, mark)
        time.sleep(0.5)
        mark = session.trace_count()
        session.click(*DAY_NEXT_PAGE_BUTTON)
        day = session.wait_for_trace(r"^TRACE daystats day=2 date=10-Mar-24 level=7 score=9000 cells=(\d+)$", 10, mark)
        self.assertEqual(int(day.group(1)), 12)
        time.sleep(0.5)
        shot(session, "e2e_day_statistics.png")
        mark = session.trace_count()
        session.click(*DAY_NEXT_PAGE_BUTTON)
        day = session.wait_for_trace(r"^TRACE daystats day=3 date=11-Mar-24 level=7 score=7400 cells=(\d+)$", 10, mark)
        self.assertEqual(int(day.group(1)), 6)
        time.sleep(0.5)
        mark = session.trace_count()
        session.click(*DAY_QUIT_BUTTON)
        steps.reach_screen(session, 20, start=mark)

        # A cancelled dialog writes nothing.
        export_folder = os.path.join(session.root, "exports")
        os.makedirs(export_folder)
        target = os.path.join(export_folder, "ZVQStats.txt")
        alerts.again()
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
        # The form with the Alert: the navigation box stands above it, whole.
        time.sleep(0.5)
        shot(session, "e2e_export_form_alert.png")
        steps.dismiss(session)

        alerts.again()
        session.add_stand_in("zenity", steps.zenity_answering(target))
        session.click(*FORM_EXPORT_BUTTON)
        alerts.expect("File exported successfully to " + target, 30)
        self.assertEqual(os.listdir(export_folder), ["ZVQStats.txt"])
        lines, bare = count_crlf_lines(target)
        self.assertEqual(lines, EXPORT_LINE_COUNT)
        self.assertEqual(bare, 0)
        with open(target, "rb") as file:
            head = file.read(200).split(b"\r\n")
        self.assertTrue(head[0].startswith(b"ZVQStats v1.2 "))
        self.assertEqual(head[2], b"Maria")

    def test_with_one_training_day_day_1_shows_it(self):
        session = self.session
        steps.start_first_user(session, lambda s: write_finished_day(s, 0, 0, *DAYS[1]))
        mark = session.trace_count()
        session.click(*STATISTICS_BUTTON)
        steps.reach_screen(session, 20, start=mark)
        # "1" typed into the day field, then "Show".
        alerts = steps.Alerts(session)
        session.click(*DAY_FIELD)
        time.sleep(0.3)
        session.key("BackSpace", "1", "Return")
        alerts.expect("StatsForDayPeriod set to 1")
        mark = session.trace_count()
        session.click(*SHOW_BUTTON)
        day = session.wait_for_trace(r"^TRACE daystats day=1 date=10-Mar-24 level=7 score=9000 cells=(\d+)$", 10, mark)
        self.assertEqual(int(day.group(1)), 12)
        time.sleep(0.5)
        shot(session, "e2e_day_statistics_one_day.png")
        # The only day: no "Next Page" to an empty day, a click where it would stand does nothing.
        mark = session.trace_count()
        session.click(*DAY_NEXT_PAGE_BUTTON)
        time.sleep(1.0)
        self.assertEqual([line for line in session.trace_lines()[mark:] if line.startswith("TRACE daystats")], [])
        mark = session.trace_count()
        session.click(*DAY_QUIT_BUTTON)
        steps.reach_screen(session, 20, start=mark)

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
        session.click(*FORM_EXPORT_BUTTON)

    def test_a_run_shows_its_verdict_and_return_chooses_new_test(self):
        session = self.session
        steps.start_first_user(session, lambda s: run.save_test_settings(s, 0, 15, 12, True))
        run.start_test(session)
        run.answer_notes(session, 10, 12)
        session.wait_for_screen(22, 60)
        result = session.wait_for_trace(r"^TRACE result score=(\d+) level=12 passed=12", 5)
        verdict = session.wait_for_trace(
            r"^TRACE overview You passed the Veskon Test for a grid sensitivite of Grid7 "
            r"Your Maximum Time used: \d\.\d sec;\|score=(\d+)$", 10)
        self.assertEqual(verdict.group(1), result.group(1))
        time.sleep(0.5)
        shot(session, "e2e_result_screen.png")
        mark = session.trace_count()
        session.key("Return")
        session.wait_for_trace(r"^TRACE screen 6$", 10, mark)


if __name__ == "__main__":
    harness.main()
