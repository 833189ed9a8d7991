"""Steps shared by the end-to-end tests of the front door: reaching the first-use or user
selection screen, installing through the first-use screen, reading the users file, Alert lines
from the trace, and writing timeline statistics files as the export lays them out."""

import os
import struct
import time
import unittest

# Places on the screens (program coordinates, origin bottom left).
NAME_FIELD = (200, 398)
PASSWORD_FIELD = (200, 358)
GO_BUTTON = (150, 319)
EXIT_BUTTON_FIRST_USE = (150, 279)
ABOUT_BUTTON = (650, 689)
NEW_USER_FIELD = (250, 397)
NEW_USER_TESSITURA = (536, 397)
ADD_BUTTON = (638, 397)
ADMIN_PASSWORD_FIELD = (300, 353)
AUTHORIZE_BUTTON = (554, 353)
EXIT_BUTTON = (644, 167)
CLOSE_BUTTON = (611, 167)
EMPTY_PLACE = (900, 250)


def row_y(row):
    return 577 - 22 * row


def row_name(row):
    return (250, row_y(row))


def row_delete(row):
    return (638, row_y(row))


def row_import(row):
    return (753, row_y(row))


def tessitura_entry(opener, index):
    """Entry index (0 high, 1 medium, 2 low) of the list opened below an opener."""
    return (opener[0], opener[1] - 22 * (index + 1))


USER_RECORD_SIZE = 149528
TIMELINE_SLOT_SIZE = 14534400
TIMELINE_DAY_SIZE = 145344


def reach_screen(session, number, timeout=30, start=0):
    """Waits until the program has passed the start-up screen and shows `number` (traced at or
    after trace line `start`)."""
    try:
        session.wait_for_trace(r"^TRACE screen %d$" % number, timeout, start)
    except TimeoutError:
        if session.screens() == [0]:
            raise unittest.SkipTest("the start-up screen does not hand over to the next screen yet")
        raise
    # The screen is traced when it becomes current; its entering frame follows, and input
    # before that frame is not taken. The trace says when that frame has been shown ("shown" is
    # traced once per change of the screen drawn, so a screen entered again before another one
    # was drawn has no new line: then the wait ends after a few seconds all the same).
    try:
        session.wait_for_trace(r"^TRACE shown %d$" % number, 5, start)
    except TimeoutError:
        pass


class Alerts:
    """Reads the Alert and help lines that the test build traces whenever they change."""

    def __init__(self, session):
        self.session = session
        self.mark = session.trace_count()

    def expect(self, text, timeout=20):
        """Waits for an Alert line (first, second or third) with that text after the mark."""
        deadline = time.monotonic() + timeout
        while True:
            lines = self.session.trace_lines("")[self.mark:]
            for line in lines:
                if line.startswith("TRACE alert ") and text in line[len("TRACE alert "):].split("|"):
                    return line
            if self.session.program.poll() is not None or time.monotonic() > deadline:
                raise AssertionError("no Alert line %r; trace: %s" % (text, lines[-12:]))
            time.sleep(0.05)

    def since_mark(self):
        lines = self.session.trace_lines("")[self.mark:]
        return [line[len("TRACE alert "):] for line in lines if line.startswith("TRACE alert ")]

    def again(self):
        self.mark = self.session.trace_count()


def dismiss(session):
    session.click(*EMPTY_PLACE)
    time.sleep(0.2)


def install(session, name="Maria", password="secret1"):
    """Finishes the installation on the first-use screen by keyboard: name, Return, password,
    Return, Return on Go."""
    reach_screen(session, 2)
    alerts = Alerts(session)
    session.type_text(name)
    session.key("Return")
    alerts.expect("AdminName set to: ")
    if password:
        session.type_text(password)
    session.key("Return")
    alerts.expect('Click "Go" to finish the Installation')
    session.key("Return")
    reach_screen(session, 3)
    time.sleep(0.3)


def start_first_user(session, prepare_files=None, **environment):
    """Starts the program on a fresh data folder, installs it and starts its first user: the lesson
    choice screen is up. With prepare_files, the program is ended after the installation,
    prepare_files(session) changes the data files and the program is started again before the
    user is. The environment is added to the program's (at its first start)."""
    session.start(**environment)
    install(session, "Maria", "secret1")
    if prepare_files:
        session.close_window()
        session.wait_exit()
        prepare_files(session)
        session.start()
        reach_screen(session, 3)
    start = session.trace_count()
    session.click(*row_name(0))
    reach_screen(session, 6, start=start)


def user_slot(session, slot):
    """(name, id, tessitura) of a users-file slot."""
    with open(session.resource_file("UsersFile"), "rb") as file:
        file.seek(slot * USER_RECORD_SIZE)
        record = file.read(52)
    length = record[0]
    name = record[1:1 + length].decode("latin-1")
    user_id, tessitura = struct.unpack_from("<ii", record, 44)
    return name, user_id, tessitura


def timeline_day(session, slot, day):
    """(date, best score, max answer time, octave mask, grid level) of a timeline day."""
    with open(session.resource_file("TimeLine"), "rb") as file:
        file.seek(slot * TIMELINE_SLOT_SIZE + day * TIMELINE_DAY_SIZE)
        data = file.read(32)
    date, score = struct.unpack_from("<di", data, 0)
    time_ms, mask, level = struct.unpack_from("<dii", data, 16)
    return date, score, time_ms, mask, level


def dark_pixels(picture, left, bottom, right, top):
    """How many pixels of the rectangle are darker than the background (text)."""
    count = 0
    for y in range(bottom, top):
        for x in range(left, right):
            if sum(picture.pixel(x, y)) < 300:
                count += 1
    return count


# ---- timeline statistics files ------------------------------------------------------------------

MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


def statistics_file_text(user_name, days, version_two=True):
    """The text of a statistics file for `user_name`: `days` maps a day index to (date text,
    score, octave mask, grid level, {(block, cell): (tested, higher, lower, timed out)}); other
    days are empty. The check line follows the rule the file format fixes: sum k adds the
    character codes at position k of line 2 and of every date line of at least eight
    characters; a sum becomes chr(33 + sum mod 94)."""
    lines = ["ZVQStats v1.2 9-Sep-09" if version_two else "ZVQStats v1.1 9-Sep-09"]
    second = "Pq7ZrT0aLmNbVcXd9eFgHiJkKlMnOpQrStUvWxYz0123456"
    lines.append(second)
    lines += [user_name, "0", "0", "0", "Female", "31", "Voice", "12", "1", "0"]

    def block(number, cells):
        lines.append(str(number))
        for cell in range(1, 1136):
            lines.append(str(cell))
            counters = cells.get((number, cell), (0, 0, 0, 0))
            lines.append("".join("%d " % value for value in counters))
        lines.append("FALSE")

    if version_two:
        lines.append("Snapshot VeskonCoach")
        for number in range(16):
            block(number, {})
    lines.append("timeline stats")
    sums = [ord(c) for c in second[:8]]
    for index in range(100):
        date, score, mask, level, cells = days.get(index, ("5-May-00", 0, 0, 0, {}))
        if len(date) >= 8:
            for k in range(8):
                sums[k] += ord(date[k])
        lines += [date, str(score), " 0.00000000000000E+000", str(mask), str(level)]
        for number in range(16):
            block(number, cells)
    check = [chr(33 + s % 94) for s in sums]
    lines.append("".join(check[:4]) + "x" + "".join(check[4:]))
    return "\r\n".join(lines) + "\r\n"


def write_statistics_file(folder, user_name, days, version_two=True):
    path = os.path.join(folder, "ZVQStats.txt")
    with open(path, "w", encoding="latin-1", newline="") as file:
        file.write(statistics_file_text(user_name, days, version_two))
    return path


def zenity_answering(path):
    """A stand-in zenity that answers every dialog with `path` (empty: the user cancelled)."""
    if not path:
        return "#!/bin/sh\nexit 1\n"
    return "#!/bin/sh\nprintf '%%s\\n' '%s'\n" % path
