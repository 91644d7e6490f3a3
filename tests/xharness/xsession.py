"""An X session of its own for driving the game from outside: Xvfb on a free
display, openbox with its stock configuration, the programs started on it, and X
input and looking through xdotool, xwininfo and xprop.

The end-to-end tests and the benchmark both run the game in this one set-up.
The game is started from its own folder as a player starts it, with none of the
caller's Qt settings, so it runs as on a plain desktop. Every process the
session starts has a process group of its own and is ended with it by close(),
and by the kernel if the script itself is killed.
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time

from gamefacts import px

SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_DEPTH = 1280, 1024, 24

POLL = 0.05  # seconds between two looks at the screen
GRACE = 3.0  # seconds a process has to end on SIGTERM before it gets SIGKILL

# The tools a session runs.
TOOLS = ("Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "wmctrl", "import", "convert")


class XError(Exception):
    """The X session could not do what it was asked (a tool failed, a window did not show)."""


def missing_tools(tools=TOOLS):
    return [tool for tool in tools if shutil.which(tool) is None]


def stop_on_signals():
    """Makes SIGTERM and SIGHUP end the script as Ctrl-C does, through its clean-up."""
    def interrupt(signum, frame):
        raise KeyboardInterrupt
    for signum in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(signum, interrupt)


try:
    _libc = ctypes.CDLL("libc.so.6", use_errno=True)
except OSError:
    _libc = None
_PR_SET_PDEATHSIG = 1


def _die_with_parent():
    # Runs in the child between fork and exec: the child gets SIGTERM when the
    # thread that started it ends, so nothing outlives a script killed outright.
    if _libc is not None:
        _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


class Window:
    """A mapped top-level window: its id, caption and client area on the screen."""

    def __init__(self, wid, name, x, y, width, height):
        self.id, self.name = wid, name
        self.x, self.y, self.width, self.height = x, y, width, height

    @property
    def place(self):
        return (self.x, self.y, self.width, self.height)

    def point(self, left, top, width=0, height=0):
        """The screen point at the centre of a box given in twips inside the client area."""
        return (self.x + px(left) + px(width) // 2, self.y + px(top) + px(height) // 2)

    def __repr__(self):
        return '%#x "%s" %dx%d+%d+%d' % (self.id, self.name, self.width, self.height,
                                         self.x, self.y)


class Image:
    """A screenshot of the whole screen as raw RGB bytes."""

    def __init__(self, path):
        self.path = path
        self.data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"],
                                   check=True, stdout=subprocess.PIPE).stdout
        if len(self.data) != SCREEN_WIDTH * SCREEN_HEIGHT * 3:
            raise XError("screenshot %s has an unexpected size" % path)

    def pixel(self, x, y):
        i = (y * SCREEN_WIDTH + x) * 3
        return tuple(self.data[i:i + 3])

    def region(self, x, y, width, height):
        rows = []
        for row in range(y, y + height):
            i = (row * SCREEN_WIDTH + x) * 3
            rows.append(self.data[i:i + width * 3])
        return rows


def differing_pixels(a, b):
    """How many pixels of two regions of the same size differ."""
    count = 0
    for row_a, row_b in zip(a, b):
        if row_a != row_b:
            count += sum(1 for i in range(0, len(row_a), 3) if row_a[i:i + 3] != row_b[i:i + 3])
    return count


class XSession:
    """Xvfb with openbox and the programs started on it; its logs go to `workdir`.

    start() brings the display up, close() ends every process started here.
    Start processes from the main thread: each one ends when the thread that
    started it ends."""

    def __init__(self, workdir):
        self.workdir = os.path.abspath(workdir)
        self.procs = []
        self.display = None
        self.env = None
        self.xvfb = None
        self.wm_window = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # --- life-cycle -----------------------------------------------------------

    def start(self):
        """Starts Xvfb on a free display and openbox, and waits until openbox
        manages the screen."""
        read_fd, write_fd = os.pipe()
        try:
            self.xvfb = self.spawn(["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                                    "%dx%dx%d" % (SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_DEPTH),
                                    "-nolisten", "tcp", "-noreset"],
                                   log="xvfb.log", env=os.environ, pass_fds=(write_fd,))
        finally:
            os.close(write_fd)
        number = b""
        deadline = time.monotonic() + 30
        try:
            while not number.endswith(b"\n"):
                ready, _, _ = select.select([read_fd], [], [],
                                            max(deadline - time.monotonic(), 0))
                chunk = os.read(read_fd, 16) if ready else b""
                if not chunk:
                    break
                number += chunk
        finally:
            os.close(read_fd)
        if not number.strip().isdigit() or self.xvfb.poll() is not None:
            raise XError("Xvfb did not start: %s" % self.log("xvfb.log"))
        self.display = ":" + number.decode().strip()
        self.env = self._program_env()

        # openbox with the system's own configuration, whatever the user has.
        config_home = os.path.join(self.workdir, "openbox-config")
        os.makedirs(config_home, exist_ok=True)
        openbox = self.spawn(["openbox", "--sm-disable"], log="openbox.log",
                             env=dict(self.env, XDG_CONFIG_HOME=config_home))
        deadline = time.monotonic() + 30
        while True:
            found = re.findall(r"0x[0-9a-f]+", self.x(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                      check=False))
            if found:
                self.wm_window = int(found[0], 16)  # openbox's own, off the screen
                return
            if time.monotonic() > deadline or openbox.poll() is not None:
                raise XError("openbox did not start: %s" % self.log("openbox.log"))
            time.sleep(POLL)

    def _program_env(self):
        # The caller's environment less anything that would change how Qt runs
        # (platform, scaling, style, fonts, plugins: every QT_ variable) or where
        # programs find a display: the session's own display through xcb, and a
        # runtime folder of its own.
        env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
        for name in ("WAYLAND_DISPLAY", "XAUTHORITY"):
            env.pop(name, None)
        runtime = os.path.join(self.workdir, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
        return env

    def spawn(self, argv, log=None, env=None, cwd=None, stdout=None, stderr=None, pass_fds=()):
        """Starts a process in a process group of its own, with the session's
        environment unless told otherwise. With `log`, its output goes to that
        file of the work folder."""
        if log:
            stdout = stderr = open(os.path.join(self.workdir, log), "ab")
        try:
            proc = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=stdout, stderr=stderr,
                                    env=env or self.env, cwd=cwd, pass_fds=pass_fds,
                                    start_new_session=True,
                                    preexec_fn=_die_with_parent)
        finally:
            if log:
                stdout.close()
        self.procs.append(proc)
        return proc

    def launch(self, executable, stdout=None, stderr=None):
        """Starts a program from its own folder, as a player does."""
        return self.spawn([executable], cwd=os.path.dirname(os.path.abspath(executable)),
                          stdout=stdout, stderr=stderr)

    def stop(self, proc, grace=GRACE):
        """Ends a process started here and its process group: SIGTERM, then SIGKILL."""
        if proc.poll() is None:
            for sig in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.killpg(proc.pid, sig)
                except ProcessLookupError:
                    pass
                try:
                    proc.wait(grace)
                    break
                except subprocess.TimeoutExpired:
                    pass
        if proc in self.procs:
            self.procs.remove(proc)

    def close(self):
        """Ends every process started here, the last started first."""
        for proc in reversed(list(self.procs)):
            self.stop(proc)

    def log(self, name):
        """The end of a log of the work folder."""
        try:
            with open(os.path.join(self.workdir, name), "rb") as f:
                return f.read().decode("utf-8", "replace")[-2000:]
        except OSError:
            return ""

    def x(self, argv, check=True):
        """Runs an X tool on the display; returns its standard output."""
        r = subprocess.run(argv, env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, timeout=30)
        if check and r.returncode != 0:
            raise XError("%s failed: %s" % (" ".join(argv), r.stderr.decode(errors="replace")))
        return r.stdout.decode("utf-8", "replace")

    # --- looking --------------------------------------------------------------

    _TREE_LINE = re.compile(r'^\s*(0x[0-9a-f]+) "(.*)": \(.*\)\s+(\d+)x(\d+)[+-]-?\d+[+-]-?\d+'
                            r'\s+\+(-?\d+)\+(-?\d+)\s*$')

    def windows(self):
        """The mapped windows that have a caption (openbox's own left out)."""
        out = self.x(["xdotool", "search", "--onlyvisible", "--name", ""], check=False)
        visible = {int(w) for w in out.split()}
        for attempt in range(10):
            # A window destroyed while xwininfo walks the tree makes it fail: look again.
            try:
                tree = self.x(["xwininfo", "-root", "-tree"])
                break
            except XError:
                if attempt == 9:
                    raise
        found = []
        for line in tree.splitlines():
            m = self._TREE_LINE.match(line)
            if m and int(m.group(1), 16) in visible and int(m.group(1), 16) != self.wm_window:
                found.append(Window(int(m.group(1), 16), m.group(2), int(m.group(5)),
                                    int(m.group(6)), int(m.group(3)), int(m.group(4))))
        return found

    def find(self, name):
        matches = [w for w in self.windows() if w.name == name]
        return matches[0] if matches else None

    def check_alive(self, what):
        """Called while waiting: raises when waiting on is pointless. Nothing here."""

    def wait_for(self, predicate, timeout, what):
        deadline = time.monotonic() + timeout
        while True:
            value = predicate()
            if value:
                return value
            self.check_alive(what)
            if time.monotonic() > deadline:
                raise XError("timed out waiting for %s; windows: %s"
                             % (what, self.windows() if self.display else "-"))
            time.sleep(POLL)

    def wait_window(self, name, timeout=20):
        return self.wait_for(lambda: self.find(name), timeout, 'a window "%s"' % name)

    def wait_gone(self, window, timeout=20):
        self.wait_for(lambda: window.id not in {w.id for w in self.windows()}, timeout,
                      'window "%s" to close' % window.name)

    def settle(self, seconds=0.5):
        """Gives the game time to answer input that should change nothing."""
        time.sleep(seconds)

    def focused(self):
        out = self.x(["xdotool", "getwindowfocus"], check=False).strip()
        return int(out) if out.isdigit() else None

    def wait_focus(self, window, timeout=10):
        self.wait_for(lambda: self.focused() == window.id, timeout,
                      'keyboard focus in "%s"' % window.name)

    def property(self, window, name):
        return self.x(["xprop", "-id", str(window.id), name], check=False)

    def frame_extents(self, window):
        """Left, right, top and bottom of the border the window manager draws around it."""
        m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)",
                      self.property(window, "_NET_FRAME_EXTENTS"))
        return tuple(int(v) for v in m.groups()) if m else (0, 0, 0, 0)

    def is_maximised(self, window):
        state = self.property(window, "_NET_WM_STATE")
        return "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state

    def stacking(self):
        """Managed windows from bottom to top."""
        out = self.x(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"])
        return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out)]

    def screenshot(self, keep=None, window=None):
        """Grabs the screen; with `keep`, saves a PNG there of the window (with its
        frame) or of the whole screen."""
        fd, path = tempfile.mkstemp(suffix=".png", dir=self.workdir)
        os.close(fd)
        try:
            self.x(["import", "-window", "root", path])
            image = Image(path)
            if keep and window is None:
                shutil.copyfile(path, keep)
            elif keep:
                left, right, top, bottom = self.frame_extents(window)
                x, y = max(window.x - left, 0), max(window.y - top, 0)
                geometry = "%dx%d+%d+%d" % (window.width + left + right,
                                            window.height + top + bottom, x, y)
                subprocess.run(["convert", path, "-crop", geometry, "+repage", keep], check=True)
        finally:
            os.remove(path)
        return image

    # --- X input ----------------------------------------------------------------

    def key(self, *keys, delay=30):
        """Presses keys one after another, `delay` ms apart."""
        self.x(["xdotool", "key", "--delay", str(delay)] + list(keys))

    def type_text(self, text, delay=20):
        self.x(["xdotool", "type", "--delay", str(delay), text])

    def type_lines(self, lines):
        """Types lines of text, each ended by Return."""
        for line in lines:
            # "type" takes the rest of its command line as text, so it cannot chain.
            self.type_text(line)
            self.x(["xdotool", "key", "Return"])

    def click(self, point):
        x, y = point
        self.x(["xdotool", "mousemove", str(x), str(y), "click", "1"])

    def close_request(self, window_id):
        """Asks the window manager to close a window, as its close box does."""
        self.x(["wmctrl", "-i", "-c", "%#x" % window_id])
