"""Steps shared by the end-to-end tests that run the Veskon Test on the real program: a user's
saved test settings, Start Test, and a run whose every note is answered on the distance strip at
the place the test build's trace names."""

import struct
import time

import front_door_steps as steps

START_TEST_BUTTON = (910, 144)  # lesson choice: "Start Test"
TEST_SETTINGS_OFFSET = 116      # in a user record: octave mask, starting level, distance flag
GRID_COUNTERS_OFFSET = 4208     # in a user record: the 16 counter blocks
COUNTER_BLOCK_SIZE = 9082
CELL_COUNT = 1135


def save_test_settings(session, slot, mask, level, distance_test):
    """Writes a user's saved test settings, which the lesson choice takes as its options."""
    with open(session.resource_file("UsersFile"), "r+b") as file:
        file.seek(slot * steps.USER_RECORD_SIZE + TEST_SETTINGS_OFFSET)
        file.write(struct.pack("<iiB", mask, level, 1 if distance_test else 0))


def counter_totals(session, slot, mask):
    """[tested, answered higher, answered lower, timed out] summed over the cells of a user's
    counter block of an octave mask."""
    with open(session.resource_file("UsersFile"), "rb") as file:
        file.seek(slot * steps.USER_RECORD_SIZE + GRID_COUNTERS_OFFSET + mask * COUNTER_BLOCK_SIZE)
        block = file.read(CELL_COUNT * 8)
    totals = [0, 0, 0, 0]
    for cell in range(CELL_COUNT):
        for i, value in enumerate(struct.unpack_from("<hhhh", block, cell * 8)):
            totals[i] += value
    return totals


def start_test(session):
    """Start Test on the lesson choice; returns when the test screen is shown."""
    mark = session.trace_count()
    session.click(*START_TEST_BUTTON)
    steps.reach_screen(session, 18, timeout=30, start=mark)


def answer_notes(session, notes, level, delay=1.5, before_click=None, after_click=None):
    """Answers `notes` notes of a strip run at `level`, each at the middle of its target's area,
    `delay` seconds after its test tone began. before_click(note, x, y) runs when the test tone
    began (the click waits for the rest of the delay); after_click(note) right after the click."""
    mark = 0
    for note in range(notes):
        target = session.wait_for_trace(
            r"^TRACE target cell=\d+ area=\d+ level=%d .* strip_x=(\d+) strip_y=(\d+)" % level, 60, mark)
        # The test tone's line is looked for from the target's on: on a loaded machine it can
        # arrive before this thread reads the trace again.
        mark = session.last_trace_index + 1
        session.wait_for_trace(r"^TRACE testtone start=", 20, mark)
        began = time.monotonic()
        x, y = int(target.group(1)), int(target.group(2))
        if before_click:
            before_click(note, x, y)
        remaining = delay - (time.monotonic() - began)
        if remaining > 0:
            time.sleep(remaining)
        session.click(x, y)
        if after_click:
            after_click(note)
