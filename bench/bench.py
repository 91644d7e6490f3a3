#!/usr/bin/env python3
"""Benchmark of the game on a real X display.

Starts its own Xvfb and openbox in the set-up the end-to-end tests use
(tests/xharness/xsession.py), drives the real game with xdotool and prints
figures: the pace of a run, start-up against a bare Qt window, the cost of the
idle animation and a soak of many runs. It only prints: whatever a figure is,
the script exits 0 once it has measured. It exits non-zero only when it cannot
measure at all (no build, no display).

Windows are seen through `xev -root -event substructure`: each window that is
mapped is stamped with time.monotonic() the moment its MapNotify arrives, and
named afterwards with xwininfo, so the stamps do not depend on a poll.

    bash scripts/bench.sh             # installs what is missing; default: about 7½ minutes
    bash scripts/bench.sh --quick     # fewer repetitions, 20 soak runs: about 2½ minutes
    bash scripts/bench.sh --long      # idle memory after 10 minutes: about 16 minutes
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "xharness"))

from gamefacts import (EJECUTAR, FAILURE, FINALE, MAIN, PROGRESS, SUCCESS,  # noqa: E402
                       SUCCESS_BUTTON, WINNERS, centre)
from xsession import (SCREEN_DEPTH, SCREEN_HEIGHT, SCREEN_WIDTH, XError, XSession,  # noqa: E402
                      stop_on_signals)

NOMINAL_COMMAND = 0.7          # 100 ticks of 7 ms
SCREEN = f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x{SCREEN_DEPTH}"

# Client coordinates of the buttons that are clicked.
RUN_BUTTON = centre(EJECUTAR)        # "EJECUTAR  PROGRAMA"
NEXT_BUTTON = centre(SUCCESS_BUTTON)


def caption(name):
    """A regular expression that matches exactly that window caption."""
    return "^" + re.escape(name) + "$"


# Window names, as regular expressions on the client's name.
MAIN_WINDOW = caption(MAIN)
PROGRESS_WINDOW = caption(PROGRESS)
FAILURE_WINDOW = caption(FAILURE)
SUCCESS_WINDOW = caption(SUCCESS)
FINALE_WINDOW = caption(FINALE)
BARE_SECOND = caption("bare second")

# One-line programs that end in the failure window in every mission.
FAILING = [["AVANZARI"], ["HACEGIRO"]]

CLK_TCK = os.sysconf("SC_CLK_TCK")


class BenchError(Exception):
    """Something the benchmark needs did not happen (a window did not show)."""


def log(text=""):
    print(text, flush=True)


def median(values):
    return statistics.median(values) if values else float("nan")


# --------------------------------------------------------------------------
# /proc readings

def cpu_seconds(pid):
    """utime + stime of a process, in seconds."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLK_TCK


def status_kib(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    raise BenchError(f"no {key} for process {pid}")


def mib(kib):
    return kib / 1024.0


# --------------------------------------------------------------------------
# The display: the shared X session, with every window stamped the moment it
# is mapped.

class Event:
    __slots__ = ("t", "kind", "window", "client", "name")

    def __init__(self, t, kind, window):
        self.t, self.kind, self.window = t, kind, window
        self.client, self.name = window, ""


class Display(XSession):
    def __init__(self, workdir):
        super().__init__(workdir)
        self.events = []
        self.cond = threading.Condition()
        self.names = {}            # window id -> (client id, name)
        self.pending = []
        self.pending_cond = threading.Condition()

    def start(self):
        super().start()
        self.xev = self.spawn(["xev", "-root", "-event", "substructure"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        threading.Thread(target=self._read, daemon=True).start()
        threading.Thread(target=self._resolve, daemon=True).start()
        time.sleep(0.3)

    # Reading xev: a block starts "MapNotify event, serial ..." and its second
    # line names the window: "    event 0x..., window 0x..., ...". The stamp
    # is taken when the first line arrives.
    def _read(self):
        kinds = {"MapNotify": "map", "UnmapNotify": "unmap", "DestroyNotify": "destroy"}
        current = None
        for raw in self.xev.stdout:
            now = time.monotonic()
            line = raw.decode(errors="replace")
            head = re.match(r"(\w+) event, serial", line)
            if head:
                current = (now, kinds.get(head.group(1)))
                continue
            if current and current[1] and line.lstrip().startswith("event "):
                found = re.search(r"window (0x[0-9a-f]+)", line)
                if found:
                    with self.pending_cond:
                        self.pending.append(Event(current[0], current[1], found.group(1)))
                        self.pending_cond.notify()
            current = None

    # Naming: a window mapped on the root is openbox's frame, whose child is
    # the client; an unmanaged window is its own client. Events are named in
    # the order they came, so an unmap always finds the name of its map.
    def _resolve(self):
        while True:
            with self.pending_cond:
                while not self.pending:
                    self.pending_cond.wait()
                event = self.pending.pop(0)
            if event.kind == "map":
                event.client, event.name = self._lookup(event.window)
                self.names[event.window] = (event.client, event.name)
                self.names[event.client] = (event.client, event.name)
            else:
                event.client, event.name = self.names.get(event.window, (event.window, ""))
            with self.cond:
                self.events.append(event)
                self.cond.notify_all()

    def _lookup(self, window):
        out = self.x(["xwininfo", "-id", window, "-children"], check=False)
        own = re.search(r'Window id: (0x[0-9a-f]+) "(.*)"', out)
        for line in out.splitlines():
            child = re.match(r'\s+(0x[0-9a-f]+) "(.*)": \(', line)
            if child:
                return child.group(1), child.group(2)
        if own:
            return own.group(1), own.group(2)
        return window, ""

    def wait(self, kind, pattern=None, after=0.0, timeout=30.0, client=None):
        """The first event of that kind after the given time whose window is
        named by the pattern (or is that client)."""
        deadline = time.monotonic() + timeout
        regex = re.compile(pattern) if pattern else None
        with self.cond:
            index = 0
            while True:
                while index < len(self.events):
                    e = self.events[index]
                    index += 1
                    if e.kind != kind or e.t < after:
                        continue
                    if client is not None and e.client != client and e.window != client:
                        continue
                    if regex is not None and not regex.search(e.name):
                        continue
                    return e
                left = deadline - time.monotonic()
                if left <= 0:
                    what = pattern or client or "any window"
                    raise BenchError(f"no {kind} of {what} within {timeout:.0f} s")
                self.cond.wait(left)

    def between(self, kind, pattern, start, end):
        regex = re.compile(pattern)
        with self.cond:
            return [e for e in self.events
                    if e.kind == kind and start <= e.t <= end and regex.search(e.name)]

    def active_window(self):
        out = self.x(["xdotool", "getactivewindow"], check=False).strip()
        return int(out) if out.isdigit() else None

    def wait_active(self, client, timeout=5.0):
        want = int(client, 16)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.active_window() == want:
                return True
            time.sleep(0.01)
        return False

    def stamped_key(self, keysym):
        """Presses a key; returns the times before it was sent and after."""
        before = time.monotonic()
        self.key(keysym, delay=0)
        return before, time.monotonic()

    def type_program(self, lines):
        for i, line in enumerate(lines):
            if i:
                self.key("Return", delay=0)
            self.type_text(line, delay=1)

    def stamped_click(self, client, point):
        """Clicks at client coordinates; returns the times before the press
        and after the release was sent (a button acts on the release)."""
        self.x(["xdotool", "mousemove", "--window", client, str(point[0]), str(point[1])])
        before = time.monotonic()
        self.x(["xdotool", "mousedown", "1"])
        self.x(["xdotool", "mouseup", "1"])
        return before, time.monotonic()

    def close_window(self, client):
        """Closes a window by its close box (through the window manager)."""
        before = time.monotonic()
        self.close_request(int(client, 16))
        return before


# --------------------------------------------------------------------------
# Programs under test

class App:
    """One started process of the game or of the bare window."""

    def __init__(self, display, binary, first_pattern, second_pattern, label):
        self.display = display
        self.binary = binary
        self.first_pattern = first_pattern
        self.second_pattern = second_pattern
        self.label = label
        self.proc = None

    def launch(self):
        """Starts the program; returns seconds from the launch to its first
        window mapped."""
        with open(os.path.join(self.display.workdir, f"{self.label}.log"), "a") as logfile:
            start = time.monotonic()
            self.proc = self.display.launch(self.binary, stdout=logfile, stderr=logfile)
        first = self.display.wait("map", self.first_pattern, after=start)
        self.first = first
        return first.t - start

    def open_second(self):
        """Presses a character key in the first window; returns seconds from
        the key press sent to the second window mapped."""
        self.display.wait_active(self.first.client, timeout=3.0)
        time.sleep(0.2)
        before, sent = self.display.stamped_key("a")
        second = self.display.wait("map", self.second_pattern, after=before)
        self.main = second.client
        return second.t - sent

    def alive(self):
        return self.proc is not None and self.proc.poll() is None

    def cpu(self):
        return cpu_seconds(self.proc.pid)

    def rss(self):
        return status_kib(self.proc.pid, "VmRSS")

    def hwm(self):
        return status_kib(self.proc.pid, "VmHWM")

    def stop(self):
        if self.proc is not None:
            self.display.stop(self.proc)
            self.proc = None


class Game(App):
    def __init__(self, display, binary):
        super().__init__(display, binary, r"", MAIN_WINDOW, "game")
        self.mission = 1

    def settle(self):
        """Waits until the main window is the active window again after a run."""
        if not self.display.wait_active(self.main, timeout=5.0):
            log("    (note: the main window was not active again within 5 s)")
        time.sleep(0.15)

    def run_program(self, lines, expect_win=False):
        """Types a program, runs it and closes the windows it ends with.
        Returns a dict of the times seen."""
        d = self.display
        d.type_program(lines)
        before, clicked = d.stamped_click(self.main, RUN_BUTTON)
        end_pattern = SUCCESS_WINDOW if expect_win else FAILURE_WINDOW
        timeout = 15.0 + NOMINAL_COMMAND * 3 * len(lines)
        end = d.wait("map", end_pattern, after=before, timeout=timeout)
        progress = d.between("map", PROGRESS_WINDOW, before, end.t)
        first_window = progress[0].t if progress else end.t
        result = {
            "click": clicked, "end": end.t, "progress": [e.t for e in progress],
            "response": first_window - clicked,
        }
        if expect_win:
            was_mission = self.mission
            close_before, _ = d.stamped_click(end.client, NEXT_BUTTON)
            gone = d.wait("unmap", client=end.client, after=close_before)
            if was_mission == 5:
                finale = d.wait("map", FINALE_WINDOW, after=close_before)
                time.sleep(0.5)
                close_before = d.close_window(finale.client)
                d.wait("unmap", client=finale.client, after=close_before)
                self.main = d.wait("map", MAIN_WINDOW, after=close_before).client
                self.mission = 1
            else:
                self.mission += 1
        else:
            close_before = d.close_window(end.client)
            gone = d.wait("unmap", client=end.client, after=close_before)
        result["close"] = gone.t - close_before
        self.settle()
        return result


def build_targets(build_dir, targets):
    """Configures build_dir (RelWithDebInfo) and builds the given CMake targets."""
    subprocess.run(["cmake", "-S", ROOT, "-B", build_dir, "-DCMAKE_BUILD_TYPE=RelWithDebInfo"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build_dir, "--target", *targets,
                    "-j", str(os.cpu_count() or 2)], check=True, stdout=subprocess.DEVNULL)


def build(args):
    """Builds the game (unless a binary is given) and the bare window (CMake
    target bare-window, not built by default)."""
    build_dir = os.path.abspath(args.build_dir)
    log(f"building {'the bare window' if args.game else 'the game and the bare window'}"
        f" in {build_dir} ...")
    build_targets(build_dir, ["bare-window"] if args.game else ["vorun", "bare-window"])
    game = os.path.abspath(args.game) if args.game else os.path.join(build_dir, "bin", "vorun")
    if not os.access(game, os.X_OK):
        raise BenchError(f"no game at {game}")
    return game, os.path.join(build_dir, "bin", "bare-window")


# --------------------------------------------------------------------------
# The measurements

def measure_startup(display, game_bin, bare_bin, reps):
    log(f"\n== start-up ({reps} launches of each, alternating, after one warm-up each)")
    results = {"game": ([], []), "bare": ([], [])}
    for rep in range(reps + 1):
        for label in ("game", "bare"):
            if label == "game":
                app = Game(display, game_bin)
            else:
                app = App(display, bare_bin, r"", BARE_SECOND, "bare")
            try:
                first = app.launch()
                second = app.open_second()
            finally:
                app.stop()
            if rep > 0:
                results[label][0].append(first)
                results[label][1].append(second)
            time.sleep(0.3)
    g_first, g_key = (median(v) for v in results["game"])
    b_first, b_key = (median(v) for v in results["bare"])
    log(f"  launch -> first window mapped:   game splash {g_first * 1000:7.1f} ms"
        f"   bare {b_first * 1000:7.1f} ms   ratio {g_first / b_first:.2f}  (goal <= 1.2)")
    log(f"  key -> second window mapped:     game main   {g_key * 1000:7.1f} ms"
        f"   bare {b_key * 1000:7.1f} ms   ratio {g_key / b_key:.2f}  (goal <= 1.2)")
    for label in ("game", "bare"):
        first, key = results[label]
        log(f"  ({label} ms, launch: " + " ".join(f"{v * 1000:.0f}" for v in first)
            + ";  key: " + " ".join(f"{v * 1000:.1f}" for v in key) + ")")
    return {"launch_ratio": g_first / b_first, "key_ratio": g_key / b_key,
            "game_launch": g_first, "bare_launch": b_first,
            "game_key": g_key, "bare_key": b_key}


def measure_pace(display, game_bin, reps):
    log(f"\n== run pace (mission 1, ten lines HACEGIRO, {reps} runs)")
    game = Game(display, game_bin)
    try:
        game.launch()
        game.open_second()
        game.settle()
        paces, from_click, gaps, counts = [], [], [], []
        for _ in range(reps):
            r = game.run_program(["HACEGIRO"] * 10)
            counts.append(len(r["progress"]))
            if r["progress"]:
                paces.append((r["end"] - r["progress"][0]) / 10 / NOMINAL_COMMAND)
                steps = [b - a for a, b in zip(r["progress"], r["progress"][1:])]
                gaps.extend(steps)
            from_click.append((r["end"] - r["click"]) / 10 / NOMINAL_COMMAND)
    finally:
        game.stop()
    if any(c != 10 for c in counts):
        log(f"  (note: progress windows seen per run: {counts}, expected 10 each)")
    pace = median(paces)
    log(f"  pace, first progress window mapped -> failure window mapped, / 10 / 0.7 s:"
        f" {pace:.4f}  (goal <= 1.03)")
    log(f"  pace, click on EJECUTAR PROGRAMA -> failure window mapped, / 10 / 0.7 s:"
        f"     {median(from_click):.4f}")
    log(f"  progress window to the next, median {median(gaps) * 1000:.1f} ms"
        f" (min {min(gaps) * 1000:.1f}, max {max(gaps) * 1000:.1f}; nominal 700)")
    log("  (per run: " + " ".join(f"{p:.4f}" for p in paces) + ")")
    return {"pace": pace, "pace_click": median(from_click)}


def measure_longline(args):
    """Builds bench/longline.cpp (CMake target longline-bench, not built by
    default) in the build folder and runs it under the offscreen platform: the
    seconds a paste of one line of 256 KiB and of 1 MiB takes in the real main
    window, until the program box has been drawn again."""
    log("\n== long line (one line pasted into the program box, offscreen)")
    build_dir = os.path.abspath(args.build_dir)
    build_targets(build_dir, ["longline-bench"])
    bin_dir = os.path.join(build_dir, "bin")
    try:
        out = subprocess.run([os.path.join(bin_dir, "longline-bench"), "256", "1024"],
                             cwd=bin_dir, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                             capture_output=True, text=True, timeout=900)
    except subprocess.TimeoutExpired:
        raise BenchError("the long-line paste took more than 15 minutes")
    pastes = {}
    for line in out.stdout.splitlines():
        log("  " + line)
        m = re.match(r"(\d+) KiB line: paste ([\d.]+) s", line)
        if m:
            pastes[int(m.group(1))] = float(m.group(2))
    if out.returncode != 0 or len(pastes) != 2:
        raise BenchError(f"longline-bench ended with status {out.returncode}: {out.stderr.strip()}")
    return pastes


def measure_bare_idle(display, bare_bin, window):
    log(f"\n== bare window at rest ({window} s after its second window mapped)")
    bare = App(display, bare_bin, r"", BARE_SECOND, "bare")
    try:
        bare.launch()
        bare.open_second()
        time.sleep(5)
        c0, t0 = bare.cpu(), time.monotonic()
        time.sleep(window)
        cpu = (bare.cpu() - c0) / (time.monotonic() - t0) * 100
        rss, hwm = bare.rss(), bare.hwm()
    finally:
        bare.stop()
    log(f"  CPU {cpu:.3f} % of one core   VmRSS {mib(rss):.1f} MiB   VmHWM {mib(hwm):.1f} MiB")
    return {"cpu": cpu, "rss": rss, "hwm": hwm}


def measure_idle(display, game, cpu_window, soak_seconds, bare):
    log(f"\n== idle animation (CPU over {cpu_window} s from 10 s after the main window"
        f" mapped; memory after 10 s and after {soak_seconds} s)")
    game.launch()
    game.open_second()
    start = time.monotonic()
    xvfb_pid = display.xvfb.pid

    def until(offset):
        delay = start + offset - time.monotonic()
        if delay > 0:
            time.sleep(delay)

    until(10)
    rss10 = game.rss()
    c0, x0, t0 = game.cpu(), cpu_seconds(xvfb_pid), time.monotonic()
    samples = [(10, rss10)]
    slices = []
    last_c, last_t = c0, t0
    step = 10
    for k in range(1, cpu_window // step + 1):
        until(10 + k * step)
        c, t = game.cpu(), time.monotonic()
        slices.append((c - last_c) / (t - last_t) * 100)
        samples.append((10 + k * step, game.rss()))
        last_c, last_t = c, t
    c1, x1, t1 = game.cpu(), cpu_seconds(xvfb_pid), time.monotonic()
    cpu = (c1 - c0) / (t1 - t0) * 100
    xcpu = (x1 - x0) / (t1 - t0) * 100
    every = 30 if soak_seconds <= 180 else 60
    offset = 10 + cpu_window + every
    while offset < soak_seconds:
        until(offset)
        samples.append((offset, game.rss()))
        offset += every
    until(soak_seconds)
    rss_end = game.rss()
    hwm = game.hwm()
    if samples[-1][0] != soak_seconds:
        samples.append((soak_seconds, rss_end))
    growth = rss_end - rss10
    log(f"  game CPU {cpu:.3f} % of one core over {t1 - t0:.0f} s  (goal < 1 %);"
        f" per {step} s: " + " ".join(f"{s:.2f}" for s in slices))
    log(f"  Xvfb CPU meanwhile {xcpu:.3f} % (drawing the game's frames)")
    log(f"  VmRSS after 10 s {mib(rss10):.2f} MiB, after {soak_seconds} s {mib(rss_end):.2f} MiB:"
        f" growth {mib(growth):+.3f} MiB  (goal < 1 MiB)")
    log("  VmRSS by time (s: MiB): "
        + " ".join(f"{o}:{mib(v):.2f}" for o, v in samples))
    if bare:
        log(f"  VmHWM {mib(hwm):.1f} MiB, bare window {mib(bare['hwm']):.1f} MiB:"
            f" ratio {hwm / bare['hwm']:.2f}, {mib(hwm - bare['hwm']):+.1f} MiB")
    else:
        log(f"  VmHWM {mib(hwm):.1f} MiB")
    return {"cpu": cpu, "growth": growth, "hwm": hwm, "rss10": rss10}


def soak_schedule(runs):
    """Which runs win: one win in every mission and the finale within the
    first ten runs, and again spread over the rest, the last run winning
    mission 5, so that the tenth and the last run both leave the game back
    at mission 1 after the finale."""
    wins = set()
    if runs >= 10:
        wins.update({2, 4, 6, 8, 10})
        rest = runs - 10
        if rest >= 5:
            wins.update(10 + round(k * rest / 5) for k in range(1, 6))
    return wins


def start_and_soak(game, runs):
    game.launch()
    game.open_second()
    return measure_soak(game.display, game, runs)


def measure_soak(display, game, runs):
    log(f"\n== soak ({runs} runs in a row in one process of the game)")
    wins = soak_schedule(runs)
    game.settle()
    rss_after, anon_after = {}, {}
    records = []
    anomalies = []
    started = time.monotonic()
    failing = 0
    for i in range(1, runs + 1):
        if not game.alive():
            raise BenchError(f"the game ended before run {i}")
        win = i in wins
        mission = game.mission
        if win:
            lines = WINNERS[mission]
        else:
            lines = FAILING[failing % len(FAILING)]
            failing += 1
        r = game.run_program(lines, expect_win=win)
        expected = len(lines)   # every line of these programs shows a progress window
        if len(r["progress"]) != expected:
            anomalies.append(f"run {i}: {len(r['progress'])} progress windows, expected {expected}")
        r.update(run=i, win=win, mission=mission, lines=len(lines))
        records.append(r)
        if i == 10 or i == runs or i % 20 == 0:
            time.sleep(1.0)
            rss_after[i] = game.rss()
            anon_after[i] = status_kib(game.proc.pid, "RssAnon")
    elapsed = time.monotonic() - started
    alive = game.alive()
    state = "?"
    if alive:
        with open(f"/proc/{game.proc.pid}/stat") as f:
            state = f.read().rsplit(")", 1)[1].split()[0]
    nwins = sum(1 for r in records if r["win"])
    log(f"  {runs} runs ({nwins} won, {runs - nwins} failed) in {elapsed:.0f} s;"
        f" process alive: {'yes' if alive else 'NO'} (state {state})")
    if anomalies:
        log("  (notes: " + "; ".join(anomalies[:5])
            + (f"; and {len(anomalies) - 5} more" if len(anomalies) > 5 else "") + ")")

    def summary(part):
        resp = [r["response"] * 1000 for r in part]
        close = [r["close"] * 1000 for r in part]
        fails = [(r["end"] - r["progress"][0]) * 1000 for r in part
                 if not r["win"] and r["progress"]]
        return (f"click -> first window {median(resp):.1f} ms (max {max(resp):.1f}),"
                f" close -> unmapped {median(close):.1f} ms (max {max(close):.1f}),"
                f" progress -> failure {median(fails):.0f} ms")
    head, tail = records[:10], records[-10:]
    log(f"  runs 1-10:   {summary(head)}")
    log(f"  last 10:     {summary(tail)}")
    first, last = rss_after.get(10), rss_after.get(runs)
    if first is not None and last is not None:
        log(f"  VmRSS after run 10 {mib(first):.2f} MiB, after run {runs} {mib(last):.2f} MiB:"
            f" difference {mib(last - first):+.3f} MiB  (goal within 1 MiB)")
    log("  VmRSS by run (run: MiB): "
        + " ".join(f"{k}:{mib(v):.2f}" for k, v in sorted(rss_after.items())))
    log("  of which RssAnon (heap; rises and falls as malloc trims): "
        + " ".join(f"{k}:{mib(v):.2f}" for k, v in sorted(anon_after.items())))
    points = sorted(rss_after.items())
    steps = [(b[1] - a[1], a[0], b[0]) for a, b in zip(points, points[1:])]
    if steps:
        step = max(steps, key=lambda x: abs(x[0]))
        log(f"  largest VmRSS step between samples {mib(step[0]):+.2f} MiB (run {step[1]} -> {step[2]});"
            " a step near 1.2 MiB is one picture-sized buffer moving between malloc's heap"
            " and a mapping of its own")
    log(f"  VmHWM at the end {mib(game.hwm()):.1f} MiB")
    return {"rss10": first, "rss_last": last, "alive": alive}


# --------------------------------------------------------------------------

def load_average():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--quick", action="store_true",
                        help="fewer repetitions, shorter idle, 20 soak runs")
    parser.add_argument("--long", action="store_true",
                        help="idle memory after 10 minutes instead of 2")
    parser.add_argument("--game", help="the game's executable (default: build it in --build-dir)")
    parser.add_argument("--build-dir", default=os.path.join(ROOT, "build-bench"),
                        help="where to build the game and the bare window (default build-bench)")
    parser.add_argument("--only", default="startup,pace,longline,idle,soak",
                        help="comma-separated sections to run (default all:"
                             " startup,pace,longline,idle,soak)")
    parser.add_argument("--soak-runs", type=int, help="runs in the soak (default 200, quick 20)")
    args = parser.parse_args()

    sections = set(args.only.split(","))
    startup_reps = 3 if args.quick else 10
    pace_reps = 2 if args.quick else 5
    cpu_window = 20 if args.quick else 60
    soak_seconds = 600 if args.long else (30 if args.quick else 120)
    soak_seconds = max(soak_seconds, 10 + cpu_window)
    soak_runs = args.soak_runs or (20 if args.quick else 200)
    soak_runs = max(soak_runs, 10)
    bare_window = 5 if args.quick else 10

    workdir = tempfile.mkdtemp(prefix="vorun-bench-")

    stop_on_signals()

    status = 0
    display = Display(workdir)
    try:
        game_bin, bare_bin = build(args)
        display.start()
        mode = "quick" if args.quick else ("long" if args.long else "default")
        log(f"vorun benchmark, {mode} mode: Xvfb {display.display} ({SCREEN}) with openbox;"
            f" game {game_bin}")
        log(f"  {os.cpu_count()} CPUs, load average {load_average()}"
            " (other work on the machine slows the start-up figures most)")
        log(f"  idle soak {soak_seconds} s ({'--long' if args.long else 'default; --long for 600 s'}),"
            f" {soak_runs} soak runs, {startup_reps} start-ups, {pace_reps} pace runs")
        figures = {}

        def attempt(name, measure):
            try:
                figures[name] = measure()
            except (BenchError, XError) as e:
                log(f"  could not measure the {name}: {e}")

        if "startup" in sections:
            attempt("startup", lambda: measure_startup(display, game_bin, bare_bin, startup_reps))
        if "pace" in sections:
            attempt("pace", lambda: measure_pace(display, game_bin, pace_reps))
        if "longline" in sections:
            attempt("longline", lambda: measure_longline(args))
        if "idle" in sections or "soak" in sections:
            game = Game(display, game_bin)
            try:
                if "idle" in sections:
                    attempt("bare", lambda: measure_bare_idle(display, bare_bin, bare_window))
                    attempt("idle", lambda: measure_idle(display, game, cpu_window, soak_seconds,
                                                         figures.get("bare")))
                if "soak" in sections:
                    if "idle" not in figures:
                        game.stop()
                        game = Game(display, game_bin)
                        attempt("soak", lambda: start_and_soak(game, soak_runs))
                    else:
                        attempt("soak", lambda: measure_soak(display, game, soak_runs))
            finally:
                game.stop()

        log(f"\n== summary (load average now {load_average()})")

        def row(label, value, goal, ok):
            log(f"  {label:<52}{value:>12}   goal {goal}: {'met' if ok else 'not met'}")
        s = figures.get("startup")
        if s:
            row("start-up, launch -> splash, against bare", f"{s['launch_ratio']:.2f}",
                "<= 1.2", s["launch_ratio"] <= 1.2)
            row("start-up, key -> main window, against bare", f"{s['key_ratio']:.2f}",
                "<= 1.2", s["key_ratio"] <= 1.2)
        p = figures.get("pace")
        if p:
            row("run pace, first progress -> failure / 10 / 0.7 s", f"{p['pace']:.4f}",
                "<= 1.03", p["pace"] <= 1.03)
        for kib, seconds in sorted(figures.get("longline", {}).items()):
            row(f"long line, paste of {kib} KiB, seconds", f"{seconds:.3f}", "< 1", seconds < 1)
        i = figures.get("idle")
        if i:
            row("idle CPU, % of one core", f"{i['cpu']:.3f}", "< 1", i["cpu"] < 1)
            row(f"idle VmRSS growth, 10 s -> {soak_seconds} s", f"{mib(i['growth']):+.3f} MiB",
                "< 1 MiB", mib(i["growth"]) < 1)
        k = figures.get("soak")
        if k and k["rss10"] is not None:
            diff = mib(k["rss_last"] - k["rss10"])
            row(f"soak VmRSS, run {soak_runs} against run 10", f"{diff:+.3f} MiB",
                "within 1 MiB", abs(diff) <= 1)
    except KeyboardInterrupt:
        log("\ninterrupted")
        status = 130
    except (BenchError, XError, subprocess.CalledProcessError) as e:
        log(f"\nbenchmark could not measure: {e}")
        status = 1
    finally:
        display.close()
        if status == 0:
            shutil.rmtree(workdir, ignore_errors=True)
        else:
            log(f"(logs kept in {workdir})")
    return status


if __name__ == "__main__":
    sys.exit(main())
