"""The capture driver on the private sound server: a 220 Hz tone with a strong second partial,
played into the null sink, is captured from its monitor (the default capture source) and each
analysed window gives 220 Hz within 0.1 Hz. Runs the driver's real-capture test program, not the
program's screens."""

import math
import os
import signal
import struct
import subprocess
import time

import harness

TONE_HZ = 220.0
SECONDS = 12


def write_tone(path):
    """A harmonic tone as raw signed 16-bit mono samples at 44,100 Hz."""
    samples = []
    for n in range(SECONDS * 44100):
        w = 2 * math.pi * TONE_HZ * n / 44100
        samples.append(int(round(6000 * math.sin(w) + 9000 * math.sin(2 * w + 0.3)
                                 + 3000 * math.sin(3 * w + 1.1))))
    with open(path, "wb") as file:
        file.write(struct.pack("<%dh" % len(samples), *samples))


class CaptureTest(harness.SessionTest):

    install_media = False

    def play(self, path):
        player = subprocess.Popen(
            ["pacat", "--playback", "--raw", "--format=s16le", "--rate=44100", "--channels=1",
             path], env=self.session.environment(), start_new_session=True,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def stop():
            if player.poll() is None:
                os.killpg(player.pid, signal.SIGKILL)
                player.wait()

        self.addCleanup(stop)
        return player

    def test_captured_220_hz_tone_is_found_in_every_window(self):
        tone = os.path.join(self.session.root, "tone.raw")
        write_tone(tone)
        player = self.play(tone)
        time.sleep(0.5)
        self.assertIsNone(player.poll(), "pacat ended early")
        program = os.path.join(harness.BUILD_DIR, "tests", "veskon_tests")
        result = subprocess.run(
            [program, "--gtest_filter=RealCapture.*", "--gtest_brief=0"],
            env=self.session.environment(ZELVARO_REAL_CAPTURE_HZ=str(TONE_HZ)),
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
        output = result.stdout.decode(errors="replace")
        print(output)
        self.assertEqual(result.returncode, 0, output)
        self.assertIn("[  PASSED  ] 1 test", output)
        self.assertNotIn("SKIPPED", output)
        self.assertEqual(output.count(" Hz\n"), 41)


if __name__ == "__main__":
    harness.main()
