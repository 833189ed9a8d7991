"""End-to-end harness: runs the real zelvaro on a private X display with a private PulseAudio
server and a fresh data folder, drives it with xdotool and reads back what it drew and wrote.

Per session: an Xvfb display, a PulseAudio server whose default source is the monitor of a null
sink (so capture delivers silence, or whatever a test plays into the sink), and a temporary
XDG_DATA_HOME with an installed data folder. The program runs with the test build's trace on
standard error, which the session collects line by line. Everything started is stopped by its
process id when the session ends.
"""

import os
import re
import shutil
import signal
import struct
import subprocess
import tempfile
import threading
import time
import unittest
import zlib

BUILD_DIR = os.environ.get("ZELVARO_BUILD_DIR", os.path.abspath("build"))
SOURCE_DIR = os.environ.get(
    "ZELVARO_SOURCE_DIR",
    os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))
PROGRAM = os.path.join(BUILD_DIR, "zelvaro")
WINDOW_WIDTH = 1124
WINDOW_HEIGHT = 765


def _wait_for(predicate, timeout, what, interval=0.05):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(interval)
    raise TimeoutError("timed out waiting for " + what)


def poll(predicate, timeout, interval=0.05):
    """Calls predicate until it gives a true value or timeout seconds have passed; returns its
    last value. For conditions that an assertion then checks with its own message."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


class Session:
    """One private desktop with sound, a data folder, and (once started) the program."""

    def __init__(self, install_media=True, pulse=True):
        self.root = tempfile.mkdtemp(prefix="zelvaro-e2e-")
        self.home = os.path.join(self.root, "home")
        self.data_home = os.path.join(self.root, "data")
        self.data_folder = os.path.join(self.data_home, "Brevantis", "Zelvaro")
        self.bin_dir = os.path.join(self.root, "bin")
        for folder in (self.home, self.data_home, self.bin_dir):
            os.makedirs(folder)
        self._processes = []
        self.program = None
        self.trace = []
        self._trace_lock = threading.Lock()
        self._trace_reader = None
        self.display = None
        self._display_process = None
        self.pulse_server = None
        self.window = None
        self.exit_code = None
        self._start_display()
        if pulse:
            self._start_pulse()
        if install_media:
            self.install_data_folder()

    # ---- set-up -------------------------------------------------------------------------------

    def _spawn(self, arguments, **options):
        process = subprocess.Popen(arguments, start_new_session=True, **options)
        self._processes.append(process)
        return process

    def _start_display(self):
        read_end, write_end = os.pipe()
        self._display_process = self._spawn(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise RuntimeError("Xvfb did not start")
                number += chunk
        self.display = ":" + number.decode().strip()

    def _start_pulse(self):
        runtime = os.path.join(self.root, "pulse")
        os.makedirs(runtime)
        socket = os.path.join(runtime, "native")
        script = os.path.join(runtime, "default.pa")
        with open(script, "w") as file:
            file.write("load-module module-native-protocol-unix auth-anonymous=1 socket=%s\n" % socket)
            file.write("load-module module-null-sink sink_name=zelvaro_sink rate=44100 channels=1\n")
            file.write("set-default-sink zelvaro_sink\n")
            file.write("set-default-source zelvaro_sink.monitor\n")
        environment = dict(os.environ, HOME=self.home, PULSE_RUNTIME_PATH=runtime,
                           XDG_RUNTIME_DIR=runtime)
        environment.pop("DISPLAY", None)
        self._spawn(["pulseaudio", "-n", "-F", script, "--daemonize=no", "--exit-idle-time=-1",
                     "--use-pid-file=no", "--disallow-exit", "--disable-shm=yes"],
                    env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.pulse_server = "unix:" + socket
        # Generous: on a loaded machine (tests side by side, a build beside them) the server and
        # the first recording can take many seconds.
        _wait_for(lambda: os.path.exists(socket), 60, "the PulseAudio socket")
        _wait_for(self._capture_delivers, 60, "captured samples from the null sink monitor", 0.2)

    def _capture_delivers(self):
        """True once a short recording from the default source returns samples."""
        try:
            result = subprocess.run(
                ["timeout", "1", "parec", "--raw", "--format=s16le", "--rate=44100",
                 "--channels=1", "--latency-msec=20"],
                env=self.environment(), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        except OSError:
            return False
        return len(result.stdout) > 0

    def install_data_folder(self):
        subprocess.run([os.path.join(SOURCE_DIR, "media", "install_data_folder.sh"), BUILD_DIR,
                        self.data_folder], check=True)

    def environment(self, **extra):
        environment = dict(os.environ)
        for name in ("XDG_CONFIG_HOME", "ALSOFT_DRIVERS", "ALSOFT_CONF"):
            environment.pop(name, None)
        environment.update(
            HOME=self.home, XDG_DATA_HOME=self.data_home, DISPLAY=self.display,
            PATH=self.bin_dir + os.pathsep + environment.get("PATH", ""), ALSOFT_LOGLEVEL="0")
        if self.pulse_server:
            environment["PULSE_SERVER"] = self.pulse_server
        environment.update(extra)
        return environment

    def resource_file(self, name):
        return os.path.join(self.data_folder, "ResourceFiles", name)

    def add_stand_in(self, name, script):
        """Puts an executable script of that name first on the program's PATH."""
        path = os.path.join(self.bin_dir, name)
        with open(path, "w") as file:
            file.write(script)
        os.chmod(path, 0o755)
        return path

    # ---- the program --------------------------------------------------------------------------

    def start(self, wait_for_window=True, **environment):
        """Starts zelvaro; by default waits until its window exists."""
        self.trace = []
        self.program = self._spawn([PROGRAM], env=self.environment(**environment),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self._trace_reader = threading.Thread(target=self._read_trace, daemon=True)
        self._trace_reader.start()
        if wait_for_window:
            self.window = self.find_window()
        return self.program

    def _read_trace(self):
        for raw in self.program.stderr:
            line = raw.decode(errors="replace").rstrip("\n")
            with self._trace_lock:
                self.trace.append((time.monotonic(), line))

    def trace_lines(self, prefix="TRACE "):
        with self._trace_lock:
            return [line for _, line in self.trace if line.startswith(prefix)]

    def screens(self):
        """The screen numbers in the order the program showed them."""
        return [int(line.split()[2]) for line in self.trace_lines("TRACE screen ")]

    def wait_for_trace(self, pattern, timeout=20, start=0):
        """Waits for a trace line matching the regular expression; returns the match. The line's
        index is left in last_trace_index (a later wait can start just behind it)."""
        expression = re.compile(pattern)

        def search():
            lines = self.trace_lines("")
            for index in range(start, len(lines)):
                match = expression.search(lines[index])
                if match:
                    self.last_trace_index = index
                    return match
            if self.program.poll() is not None:
                raise AssertionError("the program ended (code %s) before %r appeared; trace: %s"
                                     % (self.program.returncode, pattern, lines[-20:]))
            return None

        return _wait_for(search, timeout, "trace " + pattern)

    def wait_for_screen(self, number, timeout=20):
        return self.wait_for_trace(r"^TRACE screen %d$" % number, timeout)

    def wait_for_shown(self, number, timeout=20):
        """Waits until the first frame of screen `number` has been shown; returns the time
        (time.monotonic()) at which its trace line arrived."""
        self.wait_for_trace(r"^TRACE shown %d$" % number, timeout)
        with self._trace_lock:
            return next(when for when, line in self.trace if line == "TRACE shown %d" % number)

    def trace_count(self):
        with self._trace_lock:
            return len(self.trace)

    def find_window(self, timeout=60):
        def search():
            if self.program.poll() is not None:
                raise AssertionError("the program ended with code %s before its window appeared"
                                     % self.program.returncode)
            result = subprocess.run(["xdotool", "search", "--name", "^Zelvaro$"],
                                    env=self.environment(), stdout=subprocess.PIPE,
                                    stderr=subprocess.DEVNULL)
            ids = result.stdout.split()
            return ids[0].decode() if ids else None

        return _wait_for(search, timeout, "the program window", 0.1)

    def wait_exit(self, timeout=15):
        try:
            self.exit_code = self.program.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end within %s s" % timeout)
        if self._trace_reader:
            self._trace_reader.join(2)
        return self.exit_code

    # ---- input --------------------------------------------------------------------------------

    def xdotool(self, *arguments):
        subprocess.run(["xdotool"] + [str(a) for a in arguments], env=self.environment(),
                       check=True, stdout=subprocess.DEVNULL)

    def move(self, x, y):
        """Moves the pointer to program coordinates (origin bottom left)."""
        self.xdotool("mousemove", "--window", self.window, x, WINDOW_HEIGHT - y)

    def click(self, x, y, button=1, hold=0.08):
        """Clicks at program coordinates (origin bottom left, as the program draws)."""
        self.move(x, y)
        time.sleep(0.05)
        self.xdotool("mousedown", button)
        time.sleep(hold)
        self.xdotool("mouseup", button)

    def focus(self):
        self.xdotool("windowfocus", "--sync", self.window)

    def key(self, *names):
        """Presses keys (xdotool key names: Return, Tab, Escape, BackSpace, Left, a ...)."""
        self.focus()
        for name in names:
            self.xdotool("key", name)
            time.sleep(0.05)

    def type_text(self, text):
        self.focus()
        self.xdotool("type", "--delay", 40, text)

    def close_window(self):
        subprocess.run([os.path.join(BUILD_DIR, "tests", "e2e", "send_window_close"), self.window],
                       env=self.environment(), check=True)

    def end_display(self):
        """Kills the X server under the program, as when the desktop session ends."""
        os.killpg(self._display_process.pid, signal.SIGKILL)
        self._display_process.wait()

    # ---- what the program shows ---------------------------------------------------------------

    def window_geometry(self):
        result = subprocess.run(["xdotool", "getwindowgeometry", self.window],
                                env=self.environment(), stdout=subprocess.PIPE, check=True)
        match = re.search(r"Geometry: (\d+)x(\d+)", result.stdout.decode())
        return int(match.group(1)), int(match.group(2))

    def window_name(self):
        result = subprocess.run(["xdotool", "getwindowname", self.window],
                                env=self.environment(), stdout=subprocess.PIPE, check=True)
        return result.stdout.decode().strip()

    def screenshot(self, path):
        """Saves the program window as a PNG file and returns the path."""
        subprocess.run(["import", "-window", self.window, path], env=self.environment(),
                       check=True, stderr=subprocess.DEVNULL)
        return path

    def pixels(self):
        """The window's pixels as (width, height, rows of (r, g, b)); row 0 is the top."""
        result = subprocess.run(["import", "-window", self.window, "-depth", "8", "rgb:-"],
                                env=self.environment(), stdout=subprocess.PIPE, check=True,
                                stderr=subprocess.DEVNULL)
        width, height = self.window_geometry()
        return Picture(width, height, result.stdout)

    # ---- tear-down ----------------------------------------------------------------------------

    def close(self):
        for process in reversed(self._processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait()
        if self.program and self.program.stderr:
            self.program.stderr.close()
        shutil.rmtree(self.root, ignore_errors=True)


class Picture:
    """RGB pixels of a window; pixel(x, y) takes program coordinates (origin bottom left)."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        row = self.height - 1 - y
        offset = (row * self.width + x) * 3
        return tuple(self.data[offset:offset + 3])

    def save_png(self, path):
        raw = b"".join(b"\x00" + self.data[r * self.width * 3:(r + 1) * self.width * 3]
                       for r in range(self.height))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff))

        with open(path, "wb") as file:
            file.write(b"\x89PNG\r\n\x1a\n")
            file.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            file.write(chunk(b"IDAT", zlib.compress(raw)))
            file.write(chunk(b"IEND", b""))


def screenshot_folder():
    """Where tests keep the screenshots they take (build/e2e-screenshots)."""
    folder = os.path.join(BUILD_DIR, "e2e-screenshots")
    os.makedirs(folder, exist_ok=True)
    return folder


class SessionTest(unittest.TestCase):
    """A test case with a fresh session per test; the session is closed afterwards."""

    install_media = True
    pulse = True

    def setUp(self):
        self.session = Session(install_media=self.install_media, pulse=self.pulse)
        self.addCleanup(self.session.close)


def main():
    unittest.main(verbosity=2)
