"""What the programs that drive the game from outside know of it: the captions of
its windows, where they and their controls are, and a winning program for each
mission. The end-to-end tests and the benchmark both read them from here."""

TWIPS_PER_PIXEL = 15


def px(twips):
    return int(round(twips / TWIPS_PER_PIXEL))


def centre(box):
    """The point at the centre of a box given in twips, in pixels of its window's client area."""
    left, top, width, height = box
    return (px(left) + px(width) // 2, px(top) + px(height) // 2)


# Window captions.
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

# Controls and pictures, in twips inside their window's client area.
TEXT1 = (7875, 1050, 3765, 4440)
EJECUTAR = (7950, 5775, 3690, 615)
AYUDA = (7950, 6825, 1740, 390)
MISION = (9900, 6825, 1740, 390)
BORRAR = (7950, 7350, 1740, 390)
SALIR = (9900, 7350, 1740, 390)
PROBE_TOP, PROBE_SIZE = 5700, 975
LANDSCAPE = (240, 525, 7305, 7230)
SUCCESS_BUTTON = (5775, 3825, 1590, 315)  # "Siguiente Misión " or, after mission 5, "Terminar"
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
