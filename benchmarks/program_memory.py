"""Memory and start-up of the real program with a data folder in use: one user with two training
days. Starts zelvaro on a private X display (the end-to-end harness) and reads, from /proc:

  start-up      wall time from launch to the first frame of the user selection, and the process's
                CPU time (user + system, all threads) at that frame;
  selection     the peak resident memory (VmHWM) once the user selection has settled;
  introduction  VmHWM once the narrated introduction's first chapter runs;
  Veskon Test   VmHWM once a Veskon Test run plays its test tones.

Each is measured on RUNS fresh starts (ZELVARO_BENCH_RUNS, default 3); the table gives the median
and the range. Needs a build with the trace (-DZELVARO_TRACE=ON): the program tells there which
screen it shows. Not a test: it asserts nothing and its figures depend on the machine.
"""

import os
import statistics
import struct
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import harness  # noqa: E402
import front_door_steps as steps  # noqa: E402

INTRODUCTION = (90, 144)    # lesson choice: "Introduction"
START_TEST = (910, 144)     # lesson choice: "Start Test"
SETTLE_SECONDS = 3.0        # after a screen is shown, before its peak is read
DAY_SIZE = steps.TIMELINE_DAY_SIZE
COUNTER_BLOCKS_OFFSET = 32  # DayCounters within a day
COUNTER_BLOCK_SIZE = 9082
CELL_COUNT = 1135


def proc_status(pid, field):
    """A field of /proc/<pid>/status in MB."""
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def seed_training_days(session):
    """Two training days of the first user (slot 0): dates, results and a counter block each, the
    whole day written as the program writes a day's result."""
    with open(session.resource_file("TimeLine"), "r+b") as timeline:
        for day, (date, score, mask) in enumerate([(45001.0, 30, 7), (45002.0, 45, 5)]):
            record = bytearray(DAY_SIZE)
            struct.pack_into("<di4xdii", record, 0, date, score, 850.0, mask, 3)
            block = COUNTER_BLOCKS_OFFSET + mask * COUNTER_BLOCK_SIZE
            for cell in range(0, CELL_COUNT, 7):
                struct.pack_into("<hhhh", record, block + cell * 8, 3, 1, 1, 0)
            timeline.seek(day * DAY_SIZE)
            timeline.write(record)


def prepared_session():
    """A session whose data folder holds an installation with one user and two training days."""
    session = harness.Session()
    session.start()
    steps.install(session, "Maria", "secret1")
    session.close_window()
    session.wait_exit()
    seed_training_days(session)
    return session


def start_to_selection(session):
    """Starts the program; returns (wall seconds, CPU seconds) from launch to the first frame of
    the user selection."""
    launched = time.monotonic()
    session.start(wait_for_window=False)
    pid = session.program.pid
    session.wait_for_trace(r"^TRACE shown 3$", timeout=60)
    cpu = cpu_seconds(pid)
    with session._trace_lock:
        shown = next(when for when, line in session.trace if line == "TRACE shown 3")
    session.window = session.find_window()
    return shown - launched, cpu


def settled_peak(session):
    time.sleep(SETTLE_SECONDS)
    return proc_status(session.program.pid, "VmHWM")


def stop(session):
    session.close_window()
    session.wait_exit(timeout=30)


def measure_once(session):
    figures = {}
    wall, cpu = start_to_selection(session)
    figures["start-up wall (s)"] = wall
    figures["start-up CPU (s)"] = cpu
    time.sleep(0.5)
    figures["selection VmHWM (MB)"] = settled_peak(session)
    figures["selection VmRSS (MB)"] = proc_status(session.program.pid, "VmRSS")
    mark = session.trace_count()
    session.click(*steps.row_name(0))
    steps.reach_screen(session, 6, start=mark)
    mark = session.trace_count()
    session.click(*INTRODUCTION)
    session.wait_for_trace(r"^TRACE progress Welcome$", timeout=90, start=mark)
    figures["introduction VmHWM (MB)"] = settled_peak(session)
    stop(session)

    session.start()
    steps.reach_screen(session, 3)
    mark = session.trace_count()
    session.click(*steps.row_name(0))
    steps.reach_screen(session, 6, start=mark)
    mark = session.trace_count()
    session.click(*START_TEST)
    steps.reach_screen(session, 18, timeout=60, start=mark)
    session.wait_for_trace(r"^TRACE testtone start=", timeout=60, start=mark)
    figures["Veskon Test VmHWM (MB)"] = settled_peak(session)
    stop(session)
    return figures


def main():
    if not os.path.exists(harness.PROGRAM):
        print("program_memory: no program at %s (set ZELVARO_BUILD_DIR)" % harness.PROGRAM)
        return 1
    runs = int(os.environ.get("ZELVARO_BENCH_RUNS", "3"))
    session = prepared_session()
    results = []
    try:
        for _ in range(runs):
            results.append(measure_once(session))
    finally:
        session.close()
    print("program_memory: %s, one user with two training days, %d runs" % (harness.PROGRAM, runs))
    for name in results[0]:
        values = [figures[name] for figures in results]
        print("  %-26s median %8.2f   min %8.2f   max %8.2f" %
              (name, statistics.median(values), min(values), max(values)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
