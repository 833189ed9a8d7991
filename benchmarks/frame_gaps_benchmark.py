"""The longest wait without a new frame on the screen, on the real program (a test build, with
the trace), run as the end-to-end tests run it (tests/e2e/harness.py: Xvfb, a private PulseAudio,
a fresh data folder). frame_swap_recorder (LD_PRELOAD) notes when every frame is swapped.

Measured: the introduction's preparation, first and second entry (from the click on
"Introduction" to the first Welcome frame), and the start of the replay of a 60 s and a 300 s
"soundout.raw", first and second time in a run (from F12 on the result screen, or the options'
"Replay", to 2 s into the playback). Prints the longest gap, the gaps over 0.25 s and the
machine's load; run it on a quiet machine to compare builds. Usage:

  frame_gaps_benchmark.py RECORDER_SO [BUILD_DIR]   (BUILD_DIR defaults to ZELVARO_BUILD_DIR)
"""

import array
import math
import os
import sys
import time

RECORDER = os.path.abspath(sys.argv[1])
if len(sys.argv) > 2:
    os.environ["ZELVARO_BUILD_DIR"] = os.path.abspath(sys.argv[2])
SOURCE_DIR = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
os.environ.setdefault("ZELVARO_SOURCE_DIR", SOURCE_DIR)
sys.path.insert(0, os.path.join(SOURCE_DIR, "tests", "e2e"))

import harness  # noqa: E402
import front_door_steps as steps  # noqa: E402
import veskon_run_steps as run  # noqa: E402

INTRODUCTION = (90, 144)
QUIT_INTRODUCTION = (1069, 37)
QUIT_REPLAY = (671, 50)
REPLAY_BUTTON = (700, 165)


def swaps_since(session, mark):
    return [float(line.split()[1]) for line in session.trace_lines("")[mark:] if line.startswith("SWAP ")]


def report(what, start, swaps):
    times = [start] + [t for t in swaps if t >= start]
    gaps = [b - a for a, b in zip(times, times[1:])]
    longest = max(gaps) if gaps else float("nan")
    print("%-42s frames %4d  longest gap %6.3f s  gaps > 0.25 s: %s"
          % (what, len(gaps), longest, " ".join("%.3f" % g for g in gaps if g > 0.25) or "none"))
    sys.stdout.flush()
    return longest


def recording(seconds):
    """A sung-like tone, 220 Hz with its octave, as raw samples."""
    second = array.array("h", (int(6000 * math.sin(2 * math.pi * 220 * n / 44100)
                                   + 4000 * math.sin(4 * math.pi * 220 * n / 44100)) for n in range(44100)))
    return second.tobytes() * seconds


def start_user(session, prepare=None):
    session.start(LD_PRELOAD=RECORDER)
    steps.install(session)
    session.close_window()
    session.wait_exit()
    if prepare:
        prepare(session)
    session.start(LD_PRELOAD=RECORDER)
    steps.reach_screen(session, 3)
    mark = session.trace_count()
    session.click(*steps.row_name(0))
    steps.reach_screen(session, 6, start=mark)


def introduction():
    session = harness.Session()
    try:
        start_user(session)
        for entry in ("first", "second"):
            time.sleep(1.0)
            mark = session.trace_count()
            start = time.monotonic()
            session.click(*INTRODUCTION)
            session.wait_for_trace(r"^TRACE progress Welcome$", 120, mark)
            time.sleep(0.5)
            report("introduction preparation, %s entry" % entry, start, swaps_since(session, mark))
            mark = session.trace_count()
            session.click(*QUIT_INTRODUCTION)
            steps.reach_screen(session, 6, start=mark)
    finally:
        session.close()


def replay(seconds):
    session = harness.Session()
    try:
        def prepare(s):
            run.save_test_settings(s, 0, 15, 12, True)
            with open(s.resource_file("soundout.raw"), "wb") as file:
                file.write(recording(seconds))

        start_user(session, prepare)
        run.start_test(session)
        run.answer_notes(session, 10, 12)
        session.wait_for_screen(22, 60)
        session.wait_for_trace(r"^TRACE overview ", 10)
        time.sleep(1.0)
        for attempt in ("first", "second"):
            mark = session.trace_count()
            start = time.monotonic()
            if attempt == "first":
                session.key("F12")
            else:
                session.click(*REPLAY_BUTTON)
            session.wait_for_trace(r"^TRACE progress Replay$", 60, mark)
            time.sleep(2.0)
            report("replay start, %d s recording, %s time" % (seconds, attempt), start,
                   [t for t in swaps_since(session, mark) if t <= time.monotonic()])
            mark = session.trace_count()
            session.click(*QUIT_REPLAY)
            session.wait_for_trace(r"^TRACE screen 23$", 20, mark)
            time.sleep(1.0)
    finally:
        session.close()


def main():
    print("program: %s" % os.path.join(os.environ.get("ZELVARO_BUILD_DIR", "build"), "zelvaro"))
    print("load average before: %.1f %.1f %.1f" % os.getloadavg())
    introduction()
    replay(60)
    replay(300)
    print("load average after: %.1f %.1f %.1f" % os.getloadavg())


if __name__ == "__main__":
    main()
