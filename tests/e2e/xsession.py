"""An X session for end-to-end tests: Xvfb, openbox and the game, driven by X input.

The game is started from its own folder exactly as a player starts it; everything
the tests learn about it comes from outside: the windows that are mapped, their
captions and places, screenshots, and the process's exit status.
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

SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 1024
TWIPS_PER_PIXEL = 15

POLL = 0.05  # seconds between two looks at the screen


class TestFailure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise TestFailure(message)


def px(twips):
    return int(round(twips / TWIPS_PER_PIXEL))


def _die_with_parent():
    # Children get SIGTERM when the test process dies, so no X server outlives a
    # test that ctest had to kill.
    try:
        libc = ctypes.CDLL("libc.so.6", use_errno=True)
        libc.prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG
    except OSError:
        pass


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
        check(len(self.data) == SCREEN_WIDTH * SCREEN_HEIGHT * 3,
              "screenshot %s has an unexpected size" % path)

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


class Session:
    """Xvfb with openbox and one run of the game, cleaned up by close()."""

    def __init__(self, bin_dir, shots_dir, name):
        self.bin_dir = os.path.abspath(bin_dir)
        self.shots_dir = os.path.abspath(shots_dir)
        self.name = name
        self.tmp = tempfile.mkdtemp(prefix="vorun-e2e-")
        self.procs = []
        self.game = None
        self.display = None
        self.wm_window = None
        os.makedirs(self.shots_dir, exist_ok=True)
        for old in os.listdir(self.shots_dir):  # those of an earlier run of this case
            if old.startswith(name + "-") and old.endswith(".png"):
                os.remove(os.path.join(self.shots_dir, old))

    # --- life-cycle -----------------------------------------------------------

    def start_x(self):
        read_fd, write_fd = os.pipe()
        xvfb = self._spawn(["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                            "%dx%dx24" % (SCREEN_WIDTH, SCREEN_HEIGHT), "-nolisten", "tcp",
                            "-noreset"], log="xvfb.log", pass_fds=(write_fd,))
        os.close(write_fd)
        number = b""
        deadline = time.monotonic() + 30
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_fd], [], [], max(deadline - time.monotonic(), 0))
            chunk = os.read(read_fd, 16) if ready else b""
            if not chunk:
                break
            number += chunk
        os.close(read_fd)
        check(number.strip().isdigit(), "Xvfb did not report its display (%s)" % self._log("xvfb.log"))
        self.display = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.display)
        check(xvfb.poll() is None, "Xvfb ended at once")

        # openbox with the system's own configuration, whatever the user has.
        config_home = os.path.join(self.tmp, "config")
        os.makedirs(config_home)
        self._spawn(["openbox", "--sm-disable"], log="openbox.log",
                    env=dict(self.env, XDG_CONFIG_HOME=config_home))
        check_window = self.wait_for(
            lambda: re.findall(rb"0x[0-9a-f]+", self._x(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                        check_rc=False)),
            30, "openbox to manage the screen")
        self.wm_window = int(check_window[0], 16)  # openbox's own, off the screen

    def start_game(self, folder=None):
        """Starts vorun from its own folder, as a player does."""
        folder = folder or self.bin_dir
        for f in ("game_out", "game_err"):  # those of an earlier game of this session
            if hasattr(self, f):
                getattr(self, f).close()
        env = {k: v for k, v in self.env.items() if not k.startswith("QT_")}
        env["QT_QPA_PLATFORM"] = "xcb"
        self.game_out = open(os.path.join(self.tmp, "vorun.stdout"), "wb")
        self.game_err_path = os.path.join(self.tmp, "vorun.stderr")
        self.game_err = open(self.game_err_path, "wb")
        self.game = subprocess.Popen([os.path.join(folder, "vorun")], cwd=folder, env=env,
                                     stdout=self.game_out, stderr=self.game_err,
                                     preexec_fn=_die_with_parent)
        self.procs.append(self.game)

    def stderr(self):
        self.game_err.flush()
        with open(self.game_err_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def wait_exit(self, timeout=20):
        try:
            return self.game.wait(timeout)
        except subprocess.TimeoutExpired:
            raise TestFailure("the game did not end within %d s" % timeout)

    def close(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        for f in ("game_out", "game_err"):
            if hasattr(self, f):
                getattr(self, f).close()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def _spawn(self, argv, log, env=None, pass_fds=()):
        out = open(os.path.join(self.tmp, log), "wb")
        p = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT,
                             env=env or getattr(self, "env", None), pass_fds=pass_fds,
                             preexec_fn=_die_with_parent)
        out.close()
        self.procs.append(p)
        return p

    def _log(self, log):
        try:
            with open(os.path.join(self.tmp, log), "rb") as f:
                return f.read().decode("utf-8", "replace")[-2000:]
        except OSError:
            return ""

    def _x(self, argv, check_rc=True):
        r = subprocess.run(argv, env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           timeout=30)
        if check_rc and r.returncode != 0:
            raise TestFailure("%s failed: %s" % (" ".join(argv), r.stderr.decode(errors="replace")))
        return r.stdout

    # --- looking --------------------------------------------------------------

    _TREE_LINE = re.compile(r'^\s*(0x[0-9a-f]+) "(.*)": \(.*\)\s+(\d+)x(\d+)[+-]-?\d+[+-]-?\d+'
                            r'\s+\+(-?\d+)\+(-?\d+)\s*$')

    def windows(self):
        """The mapped windows that have a caption (openbox's own left out)."""
        out = self._x(["xdotool", "search", "--onlyvisible", "--name", ""], check_rc=False)
        visible = {int(w) for w in out.split()}
        for attempt in range(10):
            # A window destroyed while xwininfo walks the tree makes it fail: look again.
            try:
                tree = self._x(["xwininfo", "-root", "-tree"]).decode("utf-8", "replace")
                break
            except TestFailure:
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

    def wait_for(self, predicate, timeout, what):
        deadline = time.monotonic() + timeout
        while True:
            value = predicate()
            if value:
                return value
            if self.game is not None and self.game.poll() is not None:
                raise TestFailure("the game ended (status %s) while waiting for %s\n%s"
                                  % (self.game.returncode, what, self.stderr()))
            if time.monotonic() > deadline:
                raise TestFailure("timed out waiting for %s; windows: %s"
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
        out = self._x(["xdotool", "getwindowfocus"], check_rc=False).strip()
        return int(out) if out.isdigit() else None

    def wait_focus(self, window, timeout=10):
        self.wait_for(lambda: self.focused() == window.id, timeout,
                      'keyboard focus in "%s"' % window.name)

    def property(self, window, name):
        return self._x(["xprop", "-id", str(window.id), name], check_rc=False).decode(
            "utf-8", "replace")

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
        out = self._x(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"]).decode()
        return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out)]

    def screenshot(self, shot_name=None, window=None):
        """Grabs the screen; with a name, keeps a PNG of the window (with its frame) or the screen."""
        fd, path = tempfile.mkstemp(suffix=".png", dir=self.tmp)
        os.close(fd)
        self._x(["import", "-window", "root", path])
        image = Image(path)
        if shot_name:
            target = os.path.join(self.shots_dir, "%s-%s.png" % (self.name, shot_name))
            if window is None:
                shutil.copyfile(path, target)
            else:
                left, right, top, bottom = self.frame_extents(window)
                x, y = max(window.x - left, 0), max(window.y - top, 0)
                geometry = "%dx%d+%d+%d" % (window.width + left + right,
                                            window.height + top + bottom, x, y)
                subprocess.run(["convert", path, "-crop", geometry, "+repage", target], check=True)
        os.remove(path)
        return image

    # --- X input ----------------------------------------------------------------

    def key(self, *keys):
        self._x(["xdotool", "key", "--delay", "30"] + list(keys))

    def type_text(self, text):
        self._x(["xdotool", "type", "--delay", "20", text])

    def type_lines(self, lines):
        """Types lines of text, each ended by Return."""
        for line in lines:
            # "type" takes the rest of its command line as text, so it cannot chain.
            self.type_text(line)
            self._x(["xdotool", "key", "Return"])

    def click(self, point):
        x, y = point
        self._x(["xdotool", "mousemove", str(x), str(y), "click", "1"])

    def close_request(self, window):
        """Asks the window manager to close the window, as its close box does."""
        self._x(["wmctrl", "-i", "-c", "%#x" % window.id])
