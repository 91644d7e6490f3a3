#!/usr/bin/env python3
"""End-to-end tests of the built game: each case starts vorun under Xvfb and openbox,
plays it with X key presses and mouse clicks, and checks what shows on the screen.

usage: vorun_e2e.py --bin BIN_DIR --shots SCREENSHOT_DIR CASE
"""

import argparse
import os
import shutil
import signal
import sys
import threading
import time
import traceback

from xsession import SCREEN_HEIGHT, SCREEN_WIDTH, Session, TestFailure, check, differing_pixels, px

MAIN = "Investigación en Vorun"
PROGRESS = "Form1"
FAILURE = "Fallo en la misión"
SUCCESS = "Misión Completada!!!"
FINALE = "Bien Hecho!"
EXIT = "Salir"
HELP = "Ayuda"


def briefing(mission):
    return "MISIÓN Nº%d" % mission


# Client areas of the game's windows on the screen, in twips: left, top, width, height.
SPLASH_SIZE = (px(7380), px(5100))
PROGRESS_PLACE = (1590, 2610, 4680, 765)
FAILURE_PLACE = (2535, 2460, 7005, 3345)
SUCCESS_PLACE = (2535, 2460, 7440, 4230)
BRIEFING_PLACE = (945, 2700, 5850, 4440)
HELP_PLACE = (2535, 810, 7140, 6825)
FINALE_PLACE = (2760, 1515, 6405, 6285)
EXIT_PLACE = (3900, 2700, 4635, 4290)

# Controls, in twips inside their window's client area.
TEXT1 = (7875, 1050, 3765, 4440)
EJECUTAR = (7950, 5775, 3690, 615)
AYUDA = (7950, 6825, 1740, 390)
MISION = (9900, 6825, 1740, 390)
BORRAR = (7950, 7350, 1740, 390)
SALIR = (9900, 7350, 1740, 390)
PROBE_TOP, PROBE_SIZE = 5700, 975
LANDSCAPE = (240, 525, 7305, 7230)
SUCCESS_BUTTON = (5775, 3825, 1590, 315)
BRIEFING_ACEPTAR = (1350, 3825, 2940, 390)
HELP_ACEPTAR = (2100, 6225, 2940, 390)
EXIT_SI = (75, 3675, 840, 465)
EXIT_NO = (3675, 3675, 840, 465)
SPLASH_TITLE = (225, 75, 6915, 465)
FINALE_PROBE_TOP = 4725

# One of the shortest winning programs of each mission.
WINNERS = {
    1: ["AVANZARD"] * 6 + ["HACEFOTO"],
    2: ["HACEGIRO", "AVANZARI", "HACEFOTO", "HACEGIRO"] + ["AVANZARD"] * 5 + ["HACEFOTO"],
    3: ["AVANZARI"] * 4 + ["HACEFOTO", "RECOGEOB", "HACEGIRO"] + ["AVANZARD"] * 5 + ["SUELTAOB"],
    4: ["HACEGIRO", "RECOGEOB", "HACEGIRO", "SUELTAOB", "HACEGIRO", "AVANZARI", "RECOGEOB",
        "HACEGIRO", "AVANZARD", "SUELTAOB"],
    5: ["HACEGIRO", "AVANZARD", "AVANZARD", "RECOGEOB", "AVANZARD", "AVANZARD", "HACEFOTO",
        "HACEFOTO", "HACEFOTO", "SUELTAOB"],
}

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
        self.s.close_request(self.main)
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
    s.start_x()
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
        except TestFailure:
            pass  # it walked away from the click: look again


def case_failed_run(s):
    """A program whose third line is no command: two commands run, then the failure
    window; closing it puts mission 1 back to its start."""
    s.start_x()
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
    s.close_request(failure)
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
    s.start_x()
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
    s.close_request(failure)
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
    s.start_x()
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

    window = ask(lambda: s.close_request(main))
    s.close_request(window)
    s.wait_gone(window)
    check_game_goes_on("closing the exit window")

    window = ask(lambda: s.close_request(main))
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
    s.start_x()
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
            s.close_request(window)
        s.wait_gone(window)
        check_untouched("the help window")

    s.click(main.point(*MISION))
    window = s.wait_window(briefing(1))
    game.check_on_top(window)
    s.close_request(window)
    s.wait_gone(window)
    game.check_briefing(1, shot="briefing-mission1")
    check_untouched("the briefing")


def case_missing_picture(s):
    """A picture file missing beside the program ends it, with a message naming the
    file and a non-zero status: one read at start-up, one read by a command."""
    s.start_x()
    for missing, program in (("sonda1.bmp", None), ("sondafoto.bmp", ["HACEFOTO"])):
        folder = os.path.join(s.tmp, "game-without-" + missing)
        os.makedirs(folder)
        for name in os.listdir(s.bin_dir):
            if name == "vorun" or (name.endswith(".bmp") and name != missing):
                shutil.copy2(os.path.join(s.bin_dir, name), folder)
        s.start_game(folder)
        game = Game(s)
        splash = game.wait_splash()
        s.wait_focus(splash)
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
    parser.add_argument("--bin", required=True, help="folder of the built vorun")
    parser.add_argument("--shots", required=True, help="folder for the screenshots")
    parser.add_argument("case", choices=sorted(CASES))
    args = parser.parse_args()

    for tool in ("Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "wmctrl", "import", "convert"):
        if shutil.which(tool) is None:
            print("missing tool: %s (bash scripts/install-deps.sh test)" % tool, file=sys.stderr)
            return 1

    # ctest's timeout and Ctrl+C end the case through its clean-up.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(130))
    session = Session(args.bin, args.shots, args.case)
    began = time.monotonic()
    try:
        CASES[args.case](session)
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
