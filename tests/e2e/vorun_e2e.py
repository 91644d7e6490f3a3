#!/usr/bin/env python3
"""End-to-end tests of the built game: each case starts vorun under Xvfb and openbox,
plays it with X key presses and mouse clicks, and checks what shows on the screen.

usage: vorun_e2e.py --bin BIN_DIR --shots SCREENSHOT_DIR CASE
       vorun_e2e.py --list     (the cases, one a line: ctest makes a test of each)
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "xharness"))

from gamefacts import (AYUDA, BORRAR, BRIEFING_ACEPTAR, BRIEFING_PLACE, EJECUTAR, EXIT, EXIT_NO,  # noqa: E402
                       EXIT_PLACE, EXIT_SI, FAILURE, FAILURE_PLACE, FINALE, FINALE_PLACE,
                       FINALE_PROBE_TOP, HELP, HELP_ACEPTAR, HELP_PLACE, LANDSCAPE, MAIN, MISION,
                       PROBE_SIZE, PROBE_TOP, PROGRESS, PROGRESS_PLACE, SALIR, SPLASH_SIZE,
                       SPLASH_TITLE, SUCCESS, SUCCESS_BUTTON, SUCCESS_PLACE, TEXT1, WINNERS,
                       briefing, px)
from xsession import (SCREEN_HEIGHT, SCREEN_WIDTH, XError, XSession, differing_pixels,  # noqa: E402
                      missing_tools, stop_on_signals)


class TestFailure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise TestFailure(message)


class Session(XSession):
    """The X session of one case: the game it starts, the game's output and the
    case's screenshots."""

    def __init__(self, bin_dir, shots_dir, name):
        super().__init__(tempfile.mkdtemp(prefix="vorun-e2e-"))
        self.bin_dir = os.path.abspath(bin_dir)
        self.shots_dir = os.path.abspath(shots_dir)
        self.name = name
        self.game = None
        self.game_out = self.game_err = None
        os.makedirs(self.shots_dir, exist_ok=True)
        for old in os.listdir(self.shots_dir):  # those of an earlier run of this case
            if old.startswith(name + "-") and old.endswith(".png"):
                os.remove(os.path.join(self.shots_dir, old))

    def start_game(self, folder=None):
        """Starts vorun from its own folder, as a player does."""
        folder = folder or self.bin_dir
        self._close_output()  # that of an earlier game of this session
        self.game_out = open(os.path.join(self.workdir, "vorun.stdout"), "wb")
        self.game_err_path = os.path.join(self.workdir, "vorun.stderr")
        self.game_err = open(self.game_err_path, "wb")
        self.game = self.launch(os.path.join(folder, "vorun"), stdout=self.game_out,
                                stderr=self.game_err)

    def stderr(self):
        self.game_err.flush()
        with open(self.game_err_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def wait_exit(self, timeout=20):
        try:
            return self.game.wait(timeout)
        except subprocess.TimeoutExpired:
            raise TestFailure("the game did not end within %d s" % timeout)

    def check_alive(self, what):
        if self.game is not None and self.game.poll() is not None:
            raise TestFailure("the game ended (status %s) while waiting for %s\n%s"
                              % (self.game.returncode, what, self.stderr()))

    def screenshot(self, shot_name=None, window=None):
        """Grabs the screen; with a name, keeps a PNG of the window (with its frame) or the screen."""
        keep = os.path.join(self.shots_dir, "%s-%s.png" % (self.name, shot_name)) if shot_name else None
        return super().screenshot(keep, window)

    def close(self):
        super().close()
        self._close_output()
        shutil.rmtree(self.workdir, ignore_errors=True)

    def _close_output(self):
        for f in (self.game_out, self.game_err):
            if f is not None:
                f.close()


# A caret may blink in the program box between two screenshots; text makes far more difference.
CARET_PIXELS = 60


def place_of(twips_place):
    return tuple(px(v) for v in twips_place)


def check_place(window, twips_place):
    check(window.place == place_of(twips_place),
          '"%s" has its client area at %s, expected %s (x, y, width, height)'
          % (window.name, window.place, place_of(twips_place)))


def rect(window, box):
    left, top, width, height = box
    return (window.x + px(left), window.y + px(top), px(width), px(height))


# --- the game through its windows -------------------------------------------------


class Game:
    """The running game as a player sees it: its windows on the screen."""

    def __init__(self, session):
        self.s = session
        self.main = None

    def wait_splash(self):
        return self.s.wait_for(
            lambda: next((w for w in self.s.windows() if (w.width, w.height) == SPLASH_SIZE), None),
            30, "the splash")

    def check_splash(self, splash):
        check((splash.x, splash.y) == ((SCREEN_WIDTH - splash.width) // 2,
                                       (SCREEN_HEIGHT - splash.height) // 2),
              "the splash is not centred on the screen: %s" % splash)
        check(self.s.frame_extents(splash) == (0, 0, 0, 0),
              "the splash has a title bar or border: %s" % (self.s.frame_extents(splash),))
        check(all(w.id == splash.id for w in self.s.windows()),
              "the splash is not the only window: %s" % self.s.windows())

    def open_main(self, close_splash=None):
        """Starts the game, closes the splash (with Space unless told otherwise) and
        waits for the main window, which takes the keyboard."""
        self.s.start_game()
        splash = self.wait_splash()
        self.check_splash(splash)
        self.s.wait_focus(splash)
        if close_splash:
            close_splash(splash)
        else:
            self.s.key("space")
        self.s.wait_gone(splash)
        self.main = self.wait_main()
        self.s.wait_focus(self.main)
        return self.main

    def wait_main(self):
        main = self.s.wait_window(MAIN)
        self.s.wait_for(lambda: self.s.is_maximised(main), 10, "the main window to be maximised")
        # The window manager may still be moving it into place.
        main = self.s.wait_for(self._main_in_place, 10, "the main window to fill the screen's width")
        self.check_only_main()
        return main

    def _main_in_place(self):
        main = self.s.find(MAIN)
        return main if main and main.x == 0 and main.width == SCREEN_WIDTH else None

    def program_box(self, image):
        return image.region(*rect(self.main, TEXT1))

    def type_program(self, lines, click_box=True):
        if click_box:
            self.s.click(self.main.point(*TEXT1))
        self.s.type_lines(lines)

    def run(self, commands, end, during=None):
        """Clicks the run button and follows the run until the window `end` opens.

        Checks that every command shows its own progress window in its place and that
        nothing else opens; `during(progress_window, n)` is called when the n-th
        (from 1) progress window has opened, on a thread of its own so that watching
        the windows goes on meanwhile. Returns the `end` window."""
        self.s.click(self.main.point(*EJECUTAR))
        helpers, errors = [], []

        def start_helper(window, n):
            def work():
                try:
                    during(window, n)
                except BaseException as e:  # raised again once the run has been watched
                    errors.append(e)
            helpers.append(threading.Thread(target=work, daemon=True))
            helpers[-1].start()

        try:
            return self._watch_run(commands, end, start_helper if during else None)
        finally:
            for helper in helpers:
                helper.join(60)
            if errors:
                raise errors[0]

    def _watch_run(self, commands, end, during):
        seen = []
        deadline = time.monotonic() + 30 + 3 * commands
        while True:
            windows = self.s.windows()
            for w in windows:
                if w.name == PROGRESS and w.id not in seen:
                    seen.append(w.id)
                    check_place(w, PROGRESS_PLACE)
                    check(self.s.frame_extents(w) == (0, 0, 0, 0),
                          "the progress window has a border: %s" % (self.s.frame_extents(w),))
                    check(len(seen) <= commands,
                          "more than %d progress windows for %d commands" % (commands, commands))
                    if during:
                        during(w, len(seen))
                elif w.name not in (MAIN, PROGRESS, end):
                    raise TestFailure('"%s" opened during the run: %s' % (w.name, windows))
            ended = [w for w in windows if w.name == end]
            if ended:
                check(len(seen) == commands,
                      '"%s" after %d progress windows, expected %d' % (end, len(seen), commands))
                self.check_on_top(ended[0])
                return ended[0]
            if self.s.game.poll() is not None:
                raise TestFailure("the game ended during a run (status %s)\n%s"
                                  % (self.s.game.returncode, self.s.stderr()))
            if time.monotonic() > deadline:
                raise TestFailure('no "%s" after %d progress windows; windows: %s'
                                  % (end, len(seen), windows))
            time.sleep(0.02)

    def check_on_top(self, window):
        """Checks that the window manager keeps `window`, or the next window of
        its caption if it has closed meanwhile (progress windows come and go), above
        the main window."""
        for _ in range(20):
            stack = self.s.stacking()
            if window.id in stack:
                check(self.main.id in stack and stack.index(window.id) > stack.index(self.main.id),
                      '"%s" is not above the main window' % window.name)
                return
            window = self.s.find(window.name) or window
        raise TestFailure('"%s" is not managed by the window manager' % window.name)

    def close_success(self, success):
        self.s.click(success.point(*SUCCESS_BUTTON))
        self.s.wait_gone(success)

    def check_briefing(self, mission, shot=None):
        self.s.click(self.main.point(*MISION))
        window = self.s.wait_window(briefing(mission))
        check_place(window, BRIEFING_PLACE)
        if shot:
            self.s.screenshot(shot, window)
        self.s.click(window.point(*BRIEFING_ACEPTAR))
        self.s.wait_gone(window)

    def check_only_main(self):
        check([w.name for w in self.s.windows()] == [MAIN],
              "expected the main window alone: %s" % self.s.windows())

    def uncovered_point(self, control):
        """A point of a main window control that no other window covers, or None."""
        covers = []
        for w in self.s.windows():
            if w.id != self.main.id:
                left, right, top, bottom = self.s.frame_extents(w)
                covers.append((w.x - left, w.y - top, w.x + w.width + right, w.y + w.height + bottom))
        x0, y0, width, height = rect(self.main, control)
        for fy in (0.5, 0.25, 0.75):
            for fx in (0.5, 0.25, 0.75, 0.1, 0.9):
                x, y = int(x0 + fx * width), int(y0 + fy * height)
                if not any(l <= x < r and t <= y < b for l, t, r, b in covers):
                    return (x, y)
        return None

    def meddle(self):
        """What a player might do to the main window while a window of a run is open."""
        self.s.close_request(self.main.id)
        for control in (BORRAR, SALIR, AYUDA, MISION, EJECUTAR, TEXT1):
            point = self.uncovered_point(control)
            if point:
                self.s.click(point)
        # Letters only: Enter or Space would legitimately press the success window's button.
        self.s.type_text("ZZZZZZZZ")
        self.s.key("BackSpace", "BackSpace")


def probe_centre(image, x0, y0, width, height):
    """The centre column of the probe in a band of the screen, or None.

    The probe is drawn in greys; the landscape around it is orange and brown.
    Small stones have grey in them too, but are narrower than the probe."""
    columns = []
    for x in range(x0, x0 + width):
        greys = 0
        for y in range(y0, y0 + height):
            r, g, b = image.pixel(x, y)
            if max(r, g, b) - min(r, g, b) < 24:
                greys += 1
        columns.append(greys >= 3)
    best, start = None, None
    for i, grey in enumerate(columns + [False]):
        if grey and start is None:
            start = i
        elif not grey and start is not None:
            if best is None or i - start > best[1] - best[0]:
                best = (start, i)
            start = None
    if best is None or best[1] - best[0] < 35:
        return None
    return x0 + (best[0] + best[1]) // 2


def mission1_landscape(game, image):
    """The landscape of mission 1 as the screen shows it, less the probe's start
    place and the right end where the stones stand: what stays the same from one
    showing of mission 1 to the next."""
    x, y, width, height = rect(game.main, LANDSCAPE)
    probe = game.main.x + px(600) - x
    stones = game.main.x + px(6375) - x
    return [row[:probe * 3] + row[(probe + px(PROBE_SIZE)) * 3:stones * 3]
            for row in image.region(x, y, width, height)]


def check_probe_at(game, image, left, what):
    expected = game.main.x + px(left) + px(PROBE_SIZE) // 2
    x, _, width, _ = rect(game.main, LANDSCAPE)
    found = probe_centre(image, x, game.main.y + px(PROBE_TOP), width, px(PROBE_SIZE))
    check(found is not None and abs(found - expected) <= 8,
          "%s: probe centre at x=%s, expected about %d" % (what, found, expected))


# --- cases --------------------------------------------------------------------


def case_playthrough(s):
    """The whole game: the splash, the five missions, the finale and mission 1 again."""
    s.start()
    game = Game(s)

    def close_splash(splash):
        s.screenshot("splash", splash)
        s.key("q")

    game.open_main(close_splash)
    first_landscape = mission1_landscape(game, s.screenshot("main-mission1"))

    def progress_shots(window, n):
        if n == 1:
            s.screenshot("progress", window)
            s.screenshot("main-running")

    for mission in range(1, 6):
        program = WINNERS[mission]
        # The focus is in the program box when the window opens; later the player clicks it.
        game.type_program(program, click_box=mission > 1)
        success = game.run(len(program), SUCCESS, during=progress_shots if mission == 1 else None)
        check_place(success, SUCCESS_PLACE)
        s.screenshot("success-mission%d" % mission, success)
        game.close_success(success)
        if mission < 5:
            s.wait_for(lambda: [w.name for w in s.windows()] == [MAIN], 10,
                       "the main window alone after mission %d" % mission)
            game.check_briefing(mission + 1, shot="briefing-mission%d" % (mission + 1))
            s.screenshot("main-mission%d" % (mission + 1))

    finale = s.wait_window(FINALE)
    check_place(finale, FINALE_PLACE)
    s.wait_for(lambda: s.find(MAIN) is None, 10, "the main window to hide during the finale")
    s.screenshot("finale", finale)
    click_walking_probe(s, finale)

    game.main = game.wait_main()
    # Nothing of the scene as mission 5 left it may stay on the screen.
    s.settle()
    differing = differing_pixels(mission1_landscape(game, s.screenshot("main-after-finale")),
                                 first_landscape)
    check(differing == 0, "mission 1 after the finale: %d pixels of the landscape differ "
                          "from mission 1 at start" % differing)
    game.check_briefing(1, shot="briefing-mission1")
    game.type_program(WINNERS[1])
    game.close_success(game.run(len(WINNERS[1]), SUCCESS))
    game.check_briefing(2)


def click_walking_probe(s, finale):
    """Clicks the probe as it walks to and fro, finding it on a fresh screenshot each time."""
    band_top = finale.y + px(FINALE_PROBE_TOP)
    band = (finale.x, band_top, finale.width, px(PROBE_SIZE))
    deadline = time.monotonic() + 60
    while s.find(FINALE):
        check(time.monotonic() < deadline, "could not click the walking probe")
        x = probe_centre(s.screenshot(), *band)
        if x is None:
            continue
        s.click((x, band_top + px(PROBE_SIZE) // 2))
        try:
            s.wait_gone(finale, timeout=1.5)
        except XError:
            pass  # it walked away from the click: look again


def case_failed_run(s):
    """A program whose third line is no command: two commands run, then the failure
    window; closing it puts mission 1 back to its start."""
    s.start()
    game = Game(s)
    game.open_main()
    start = s.screenshot()
    empty_box = game.program_box(start)
    check_probe_at(game, start, 600, "mission 1 at start")

    game.type_program(["AVANZARD", "AVANZARD", "GIRAR180", "HACEFOTO"], click_box=False)
    failure = game.run(2, FAILURE)
    check_place(failure, FAILURE_PLACE)
    shot = s.screenshot("failure", failure)
    check_probe_at(game, shot, 600 + 2 * 800, "after two steps")
    s.close_request(failure.id)
    s.wait_gone(failure)

    s.settle()
    game.check_only_main()
    after = s.screenshot("main-after-failure")
    check(differing_pixels(game.program_box(after), empty_box) <= CARET_PIXELS,
          "the program box is not empty after a failed run")
    check_probe_at(game, after, 600, "mission 1 after the reset")
    game.check_briefing(1)


def case_input_during_run(s):
    """While a window of a run is open (progress, success, failure), close requests,
    clicks and keys aimed at the main window change nothing."""
    s.start()
    game = Game(s)
    game.open_main()
    empty_box = game.program_box(s.screenshot())

    # Mission 1 won, meddled with during its first progress window and its success window.
    game.type_program(WINNERS[1], click_box=False)
    boxes = {}

    def meddle_early(window, n):
        if n == 1:
            boxes["before"] = game.program_box(s.screenshot())
            game.meddle()
            game.check_on_top(window)
        elif n == len(WINNERS[1]):
            boxes["after"] = game.program_box(s.screenshot())

    success = game.run(len(WINNERS[1]), SUCCESS, during=meddle_early)
    check(differing_pixels(boxes["before"], empty_box) > CARET_PIXELS,
          "the program box showed no program during the run")
    check(differing_pixels(boxes["before"], boxes["after"]) <= CARET_PIXELS,
          "the program text changed during the run")
    game.meddle()
    s.settle()
    check(sorted(w.name for w in s.windows()) == sorted([MAIN, SUCCESS]),
          "windows after meddling with the success window open: %s" % s.windows())
    game.check_on_top(success)
    s.screenshot("success-after-input", success)
    game.close_success(success)

    s.settle(1.0)
    game.check_only_main()
    after = s.screenshot("main-after-input")
    check(differing_pixels(game.program_box(after), empty_box) <= CARET_PIXELS,
          "the program box is not empty after the run")
    check_probe_at(game, after, 2200, "mission 2 at start")
    game.check_briefing(2)

    # Mission 2 failed on its second line, meddled with while the failure window is open.
    game.type_program(["HACEGIRO", "NOSEQUE!"])
    failure = game.run(1, FAILURE)
    game.meddle()
    s.settle()
    check(sorted(w.name for w in s.windows()) == sorted([MAIN, FAILURE]),
          "windows after meddling with the failure window open: %s" % s.windows())
    game.check_on_top(failure)
    s.close_request(failure.id)
    s.wait_gone(failure)
    s.settle(1.0)
    game.check_only_main()
    after = s.screenshot()
    check(differing_pixels(game.program_box(after), empty_box) <= CARET_PIXELS,
          "the program box is not empty after the failed run")
    check_probe_at(game, after, 2200, "mission 2 after the reset")
    game.check_briefing(2)


def case_exit(s):
    """"SALIR" and every close request of the main window ask first; "NO" and the exit
    window's close box keep the game as it was, "SI" ends it with status 0."""
    s.start()
    game = Game(s)
    main = game.open_main()
    game.type_program(["AVANZARD", "HACEFOTO"], click_box=False)
    typed = game.program_box(s.screenshot())

    def ask(request):
        request()
        window = s.wait_window(EXIT)
        check_place(window, EXIT_PLACE)
        game.check_on_top(window)
        return window

    def check_game_goes_on(what):
        s.settle()
        game.check_only_main()
        check(s.game.poll() is None, "the game ended after %s" % what)
        check(differing_pixels(game.program_box(s.screenshot()), typed) <= CARET_PIXELS,
              "the program text changed after %s" % what)

    window = ask(lambda: s.click(main.point(*SALIR)))
    s.screenshot("exit", window)
    s.click(window.point(*EXIT_NO))
    s.wait_gone(window)
    check_game_goes_on('"NO"')

    window = ask(lambda: s.close_request(main.id))
    s.close_request(window.id)
    s.wait_gone(window)
    check_game_goes_on("closing the exit window")

    window = ask(lambda: s.close_request(main.id))
    s.click(window.point(*EXIT_NO))
    s.wait_gone(window)
    check_game_goes_on('"NO" after a close request')

    s.wait_focus(main)
    window = ask(lambda: s.key("alt+F4"))
    s.click(window.point(*EXIT_SI))
    status = s.wait_exit()
    check(status == 0, 'the game ended with status %s after "SI"\n%s' % (status, s.stderr()))


def case_windows(s):
    """The splash closes only on a character key or a click on its photograph; the help
    and briefing windows open over the main window and close by "ACEPTAR" or their
    close box, leaving the program text as it was."""
    s.start()
    game = Game(s)

    def close_splash(splash):
        s.key("Right", "F2", "shift")
        s.click(splash.point(*SPLASH_TITLE))
        s.settle()
        check(s.find(splash.name) is not None,
              "the splash closed on an arrow, F2, Shift or a click on its title")
        s.click(splash.point(3000, 3800))

    main = game.open_main(close_splash)
    game.type_program(["HACEGIRO"], click_box=False)
    typed = game.program_box(s.screenshot())

    def check_untouched(what):
        s.settle()
        game.check_only_main()
        check(differing_pixels(game.program_box(s.screenshot()), typed) <= CARET_PIXELS,
              "the program text changed behind %s" % what)

    for by_button in (True, False):
        s.click(main.point(*AYUDA))
        window = s.wait_window(HELP)
        check_place(window, HELP_PLACE)
        game.check_on_top(window)
        if by_button:
            s.screenshot("help", window)
            s.click(window.point(*HELP_ACEPTAR))
        else:
            s.close_request(window.id)
        s.wait_gone(window)
        check_untouched("the help window")

    s.click(main.point(*MISION))
    window = s.wait_window(briefing(1))
    game.check_on_top(window)
    s.close_request(window.id)
    s.wait_gone(window)
    game.check_briefing(1, shot="briefing-mission1")
    check_untouched("the briefing")


def case_missing_picture(s):
    """A picture file missing beside the program ends it, with a message naming the
    file and a non-zero status: one read at start-up, one read by a command."""
    s.start()
    for missing, program in (("sonda1.bmp", None), ("sondafoto.bmp", ["HACEFOTO"])):
        folder = os.path.join(s.workdir, "game-without-" + missing)
        os.makedirs(folder)
        for name in os.listdir(s.bin_dir):
            if name == "vorun" or (name.endswith(".bmp") and name != missing):
                shutil.copy2(os.path.join(s.bin_dir, name), folder)
        s.start_game(folder)
        game = Game(s)
        splash = game.wait_splash()
        s.wait_focus(splash)
        # The main window is built while the splash waits, but its pictures
        # are read only when the splash closes.
        time.sleep(0.5)
        s.check_alive("the splash to be closed")
        check(missing not in s.stderr(), "a message about %s before the splash closed" % missing)
        s.key("space")
        known = {splash.id}
        if program:
            game.main = game.wait_main()
            known.add(game.main.id)
            s.wait_focus(game.main)
            game.type_program(program, click_box=False)
            s.click(game.main.point(*EJECUTAR))
        message = s.wait_for(lambda: next((w for w in s.windows()
                                           if w.id not in known and w.name != PROGRESS), None),
                             20, "a message about %s" % missing)
        s.screenshot("message-" + missing.replace(".bmp", ""), message)
        s.wait_focus(message)
        s.key("Return")
        status = s.wait_exit()
        check(status != 0, "the game ended with status 0 without %s" % missing)
        check(missing in s.stderr(), "stderr does not name %s: %r" % (missing, s.stderr()))


CASES = {
    "playthrough": case_playthrough,
    "failed_run": case_failed_run,
    "input_during_run": case_input_during_run,
    "exit": case_exit,
    "windows": case_windows,
    "missing_picture": case_missing_picture,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--list", action="store_true",
                        help="print the names of the cases, one a line, and end")
    parser.add_argument("--bin", help="folder of the built vorun")
    parser.add_argument("--shots", help="folder for the screenshots")
    parser.add_argument("case", nargs="?", choices=sorted(CASES))
    args = parser.parse_args()
    if args.list:
        print("\n".join(CASES))
        return 0
    if not (args.bin and args.shots and args.case):
        parser.error("--bin, --shots and a case are needed")

    missing = missing_tools()
    if missing:
        print("missing tools: %s (bash scripts/install-deps.sh test)" % " ".join(missing),
              file=sys.stderr)
        return 1

    # ctest's timeout and Ctrl+C end the case through its clean-up.
    stop_on_signals()
    session = Session(args.bin, args.shots, args.case)
    began = time.monotonic()
    try:
        CASES[args.case](session)
    except KeyboardInterrupt:
        print("interrupted")
        return 130
    except Exception:
        traceback.print_exc()
        try:
            session.screenshot("at-failure")
            print("screen at the failure: %s" % os.path.join(session.shots_dir,
                                                             "%s-at-failure.png" % args.case))
        except Exception:
            pass
        if session.game is not None:
            print("game stderr:\n%s" % session.stderr())
        return 1
    finally:
        session.close()
    print("%s passed in %.1f s" % (args.case, time.monotonic() - began))
    return 0


if __name__ == "__main__":
    sys.exit(main())
