"""The replay options screen on the real program, reached the only way there is: a Veskon Test run
to the result screen, then the result screen's replay action, which the test build raises with F12
(straight on to the replay) or F11 (the options shown first). The options screen is looked at,
its export asks the save dialog (a stand-in zenity) in the documents folder's "ResourceFiles" with
the name "soundout.wav" and writes nothing when the dialog is cancelled or no recording was
replayed yet; "ChangeLesson" goes back to the lesson choice, after which Start Test reaches the
Veskon Test again (F11 showed the options for that replay only). F12 without a recording comes back
to the options with the Alert that names the missing file. "Exit" on the result screen prepares
the replay options too and must still end the program with exit code 0."""

import math
import os
import struct
import time

import harness
import front_door_steps as steps
import veskon_run_steps as run

EXPORT_BUTTON = (728, 121)
CHANGE_LESSON_BUTTON = (728, 143)
SCOPE_BOX = (762, 467)
RESULT_EXIT_BUTTON = (710, 155)
REPLAY_BUTTON = (700, 165)
RECORDING_SECONDS = 3


def recording_bytes():
    """Three seconds of a 220 Hz tone with a little of every sample's index in it, as the replay
    reads "soundout.raw": signed 16-bit little-endian mono samples at 44,100 Hz."""
    count = RECORDING_SECONDS * 44100
    return struct.pack("<%dh" % count, *(int(8000 * math.sin(2 * math.pi * 220 * n / 44100)) + n % 7
                                         for n in range(count)))


def shot(session, name):
    path = os.path.join(harness.screenshot_folder(), name)
    session.screenshot(path)
    return path


def zenity_recording(calls, answer, code=0):
    """A stand-in zenity that writes its arguments, one a line, to `calls` and answers `answer`."""
    return "#!/bin/sh\nprintf '%%s\\n' \"$@\" > '%s'\nprintf '%%s\\n' '%s'\nexit %d\n" % (calls, answer, code)


class ReplayOptions(harness.SessionTest):

    def run_to_result_screen(self, recording=None):
        session = self.session

        def prepare(s):
            run.save_test_settings(s, 0, 15, 12, True)
            if recording:
                with open(s.resource_file("soundout.raw"), "wb") as file:
                    file.write(recording)

        steps.start_first_user(session, prepare)
        run.start_test(session)
        run.answer_notes(session, 10, 12)
        session.wait_for_screen(22, 60)
        session.wait_for_trace(r"^TRACE overview ", 10)
        time.sleep(0.5)

    def test_f11_shows_the_options_and_the_export_asks_the_dialog(self):
        session = self.session
        documents = os.path.join(session.home, "Documents")
        os.makedirs(os.path.join(documents, "ResourceFiles"))
        self.run_to_result_screen()

        mark = session.trace_count()
        session.key("F11")
        steps.reach_screen(session, 23, start=mark)
        session.wait_for_shown(23, 10)
        time.sleep(0.5)
        picture = session.pixels()
        shot(session, "e2e_replay_options.png")
        # The five green group frames: the left edge of "Replay Options:" at x 25 from y 233 to 478.
        green = sum(1 for y in range(240, 470)
                    for x in (24, 25, 26)
                    if (lambda p: p[1] > p[0] + 30 and p[1] > p[2] + 30)(picture.pixel(x, y)))
        self.assertGreater(green, 150)
        self.assertNotIn("TRACE screen 24", session.trace_lines("")[mark:])

        # The tool-tip of a box, and a box that takes a click.
        session.move(*SCOPE_BOX)
        time.sleep(0.3)
        session.click(*SCOPE_BOX)
        time.sleep(0.3)
        shot(session, "e2e_replay_options_scope_off.png")
        # The box is drawn unticked now: no dark cross strokes inside it.
        after = session.pixels()
        self.assertLess(steps.dark_pixels(after, 752, 460, 773, 474), steps.dark_pixels(picture, 752, 460, 773, 474))

        # Cancelled: nothing is written.
        calls = os.path.join(session.root, "zenity_calls")
        alerts = steps.Alerts(session)
        session.add_stand_in("zenity", zenity_recording(calls, "", 1))
        session.click(*EXPORT_BUTTON)
        alerts.expect("Export canceled")
        with open(calls) as file:
            arguments = file.read().splitlines()
        self.assertIn("--filename=" + os.path.join(documents, "ResourceFiles", "soundout.wav"), arguments)
        self.assertIn("--title=Save Recording as .wav", arguments)
        self.assertEqual(os.listdir(os.path.join(documents, "ResourceFiles")), [])
        steps.dismiss(session)

        # A chosen file but no replayed recording: nothing is written either, and the user is told.
        target = os.path.join(documents, "ResourceFiles", "take.wav")
        alerts.again()
        session.add_stand_in("zenity", zenity_recording(calls, target))
        session.click(*EXPORT_BUTTON)
        alerts.expect("There is no recording to export")
        self.assertFalse(os.path.exists(target))
        self.assertFalse(os.path.exists(session.resource_file("soundout.raw")))
        steps.dismiss(session)

        mark = session.trace_count()
        session.click(*CHANGE_LESSON_BUTTON)
        steps.reach_screen(session, 6, start=mark)

        # F11 asked for the options before that one replay only: Start Test passes the note
        # selection again and reaches the Veskon Test.
        mark = session.trace_count()
        run.start_test(session)
        self.assertNotIn("TRACE shown 12", session.trace_lines("")[mark:])

    def test_replay_from_the_options_then_the_export_writes_the_recording(self):
        session = self.session
        documents = os.path.join(session.home, "Documents")
        os.makedirs(documents)
        raw = recording_bytes()
        self.run_to_result_screen(raw)
        mark = session.trace_count()
        session.key("F11")
        steps.reach_screen(session, 23, start=mark)
        session.wait_for_shown(23, 10)
        time.sleep(0.5)

        # "Replay": the recording plays to its end and the options show again.
        mark = session.trace_count()
        session.click(*REPLAY_BUTTON)
        session.wait_for_trace(r"^TRACE screen 24$", 10, mark)
        time.sleep(1.5)
        shot(session, "e2e_replay_from_options.png")
        session.wait_for_trace(r"^TRACE screen 23$", 30 + RECORDING_SECONDS, mark + 1)
        session.wait_for_trace(r"^TRACE shown 23$", 10, mark + 1)
        time.sleep(0.5)
        shot(session, "e2e_replay_options_after_replay.png")

        # The export writes the recording as it was read, behind a 44-byte header.
        target = os.path.join(documents, "take one.wav")
        calls = os.path.join(session.root, "zenity_calls")
        alerts = steps.Alerts(session)
        session.add_stand_in("zenity", zenity_recording(calls, target))
        session.click(*EXPORT_BUTTON)
        alerts.expect("File exported successfully to " + target)
        with open(calls) as file:
            self.assertIn("--filename=" + os.path.join(documents, "soundout.wav"), file.read().splitlines())
        with open(target, "rb") as file:
            wav = file.read()
        self.assertEqual(len(wav), 44 + len(raw))
        self.assertEqual(wav[:4], b"RIFF")
        self.assertEqual(struct.unpack_from("<I", wav, 4)[0], len(raw) + 36)
        self.assertEqual(wav[8:16], b"WAVEfmt ")
        self.assertEqual(struct.unpack_from("<IHHIIHH", wav, 16), (16, 1, 1, 44100, 88200, 2, 16))
        self.assertEqual(wav[36:40], b"data")
        self.assertEqual(struct.unpack_from("<I", wav, 40)[0], len(raw))
        self.assertEqual(wav[44:], raw)

    def test_f12_passes_straight_on_to_the_replay_which_without_a_recording_says_so(self):
        """F12 with no "soundout.raw": the options pass straight on to the replay, which gives up,
        and the options screen it returns to shows the Alert naming the file."""
        session = self.session
        self.run_to_result_screen()
        path = session.resource_file("soundout.raw")
        self.assertFalse(os.path.exists(path))
        mark = session.trace_count()
        session.key("F12")
        session.wait_for_trace(r"^TRACE screen 24$", 10, mark)
        lines = session.trace_lines("")[mark:]
        lines = lines[:lines.index("TRACE screen 24")]
        self.assertIn("TRACE screen 23", lines)
        self.assertNotIn("TRACE shown 23", lines)

        back = session.trace_count()
        session.wait_for_trace(r"^TRACE screen 23$", 30, back)
        session.wait_for_trace(r"^TRACE shown 23$", 10, back)
        time.sleep(0.5)
        alerts = [line for line in session.trace_lines("")[back:] if line.startswith("TRACE alert ")]
        self.assertEqual(alerts[-1], "TRACE alert There is no recording to replay:|%s|is missing." % path)
        shot(session, "e2e_replay_options_no_recording.png")
        # The Alert's red frame along the top of the status bar.
        picture = session.pixels()
        red = sum(1 for x in range(140, 980)
                  for y in (93, 94, 95)
                  if (lambda p: p[0] > p[1] + 60 and p[0] > p[2] + 60)(picture.pixel(x, y)))
        self.assertGreater(red, 600)
        # Dismissed with a click, it is gone.
        alerts = steps.Alerts(session)
        steps.dismiss(session)
        self.assertEqual(alerts.expect(""), "TRACE alert ||")

    def test_exit_after_a_veskon_test_ends_with_exit_code_0(self):
        session = self.session
        self.run_to_result_screen()
        session.click(*RESULT_EXIT_BUTTON)
        self.assertEqual(session.wait_exit(20), 0)
        with open(session.resource_file("debug.txt"), "rb") as log:
            text = log.read()
        self.assertNotIn(b"stopNumber=9001", text)
        self.assertNotIn(b"strange situation", text)


if __name__ == "__main__":
    harness.main()
