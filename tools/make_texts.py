#!/usr/bin/env python3
"""Writes the text resource file data/txt.txt, its translator's guide data/TEXTS.md and the
checksum header src/texts/text_checksum.hpp and the names of the lines src/texts/text_ids.hpp from
the wordings below.

The wordings are kept here in UTF-8; the file is written in code page 437 with CR LF line ends:
block 1 French (lines 1-124), block 2 English (125-248), block 3 Spanish (249-372). Run it after
every change of a wording:

    python3 tools/make_texts.py

It refuses to write anything when a text does not fit its place or breaks a layout rule, and it
recomputes the checksum the program compares at start-up.
"""

import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CHECKSUM_HEADER_PATH = pathlib.Path("src") / "texts" / "text_checksum.hpp"
LANGUAGES = ("fr", "en", "es")
LANGUAGE_NAMES = {"fr": "French", "en": "English", "es": "Spanish"}
SLOT_COUNT = 124
SCREEN_ROWS, SCREEN_COLUMNS = 30, 80
ROW_ROOM = SCREEN_COLUMNS - 1  # a text alone on its row leaves the last column free
# The letters a translator needs most, listed in the guide with their code page 437 bytes.
ACCENTS = "éèêëàâçôûùîïüáíóúñÑ¿¡É°²φ≤"

MENU_LABEL_LENGTH = 41  # the choice digit then stands in the next column, over the Q of QUIT
ZONE_TEXT_MIN, ZONE_TEXT_MAX = 15, 27  # so that the next print zone is always the same one
ZONE_ANSWER_COLUMN = 29  # where that zone starts: the "? " or the value stands there
LINE_HEADING, LINE_HEADING_RULE = 1, 29  # the asterisks under the transmission-line heading
REPORT_TITLE = 93
REPORT_RULE_FIRST, REPORT_RULE_LAST = 18, 60  # the asterisks under the report title
WEIR_TITLE = 22
WEIR_UNDERLINE = 22  # underscores under the weir title, after its leading blank
WEIR_UNDERLINE_COLUMN = 9  # the first underscore, under the character after the title's blank
PART_LOAD_ROW_START, PART_LOAD_ROW_START_LENGTH = 66, 11
PART_LOAD_RIGHT_HALF_COLUMN = 43
ELECTRIC_POWER_PAIR = (67, 68)
# Two texts printed one after the other on one row, and the room they share.
JOINED_LIMITS = {ELECTRIC_POWER_PAIR: 18, (33, 34): 60, (72, 73): 57, (118, 73): 71}
DISCARDED_LINE = 62  # read with its block and thrown away
# Questions that share their words with a label of the results and the report, asked where
# the program bounds the answer: each has a line of its own that states the range.
PENSTOCK_FLOW_QUESTION, PIPE_K_QUESTION, TURBINE_HEAD_QUESTION, CHANNEL_FLOW_QUESTION = (
    51, 52, 60, 23)
# The advice after a too-fast channel section follows the figures the program prints,
# "V = 18.75 m/s > K/30 = 2.66 m/s" at the longest, on the row the next section blanks from
# column 2 to VELOCITY_ROW_LAST.
VELOCITY_ADVICE = 81
VELOCITY_FIGURES_LENGTH = len("V = 18.75 m/s > K/30 = 2.66 m/s")
VELOCITY_ROW_LAST = 73
VELOCITY_ADVICE_ROOM = VELOCITY_ROW_LAST - 1 - VELOCITY_FIGURES_LENGTH
# The two drawing captions end in a key hint after this separator, which paper leaves out.
CAPTION_HINT_SEPARATOR = " - "

UNUSED = {
    "fr": "(ligne non utilisée)",
    "en": "(line not used)",
    "es": "(línea no utilizada)",
}


def byte_of(character):
    return character.encode("cp437")[0]


def menu_note():
    return f"exactly {MENU_LABEL_LENGTH} characters, padded with blanks"


def zone_note():
    return f"{ZONE_TEXT_MIN} to {ZONE_TEXT_MAX} characters"


def caption_note():
    return (f"the caption, \"{CAPTION_HINT_SEPARATOR}\" once, then the key hint: the PDF sheet "
            "prints the caption alone under its drawing")


def joined_note(pair):
    first, second = pair
    return f"lines {first} and {second} together at most {JOINED_LIMITS[pair]}"


class Slot:
    def __init__(self, number, role, where, room, fr, en, es, note=""):
        self.number = number
        self.role = role
        self.where = where
        self.room = room  # the longest text that fits its place; None when never shown
        self.texts = {"fr": fr, "en": en, "es": es}
        self.note = note


SLOTS = []


def slot(*args, **kwargs):
    SLOTS.append(Slot(*args, **kwargs))


def unused(number, extra=""):
    slot(number, "not shown", "loaded with its block, printed nowhere" + extra, None,
         UNUSED["fr"], UNUSED["en"], UNUSED["es"],
         "any text will do; it still counts in the file's checksum")


# --- transmission line, main-menu labels -----------------------------------------------------
MENU = "main menu, colour 15, column 1, followed at once by its digit"
ZONE_Q = ("transmission-line screen, column 1, then the next print zone, \"? \" and the answer")
ZONE_L = ("transmission-line screen, column 1, then the next print zone and the value")

slot(LINE_HEADING,
     "menu label of choice 5 (transmission line); heading of the transmission-line screen",
     MENU + " \"5\" (row 22); transmission-line screen row 1, colour 14, over a rule of "
     f"{LINE_HEADING_RULE} asterisks", 79,
     "LIGNE BASSE TENSION", "LOW-VOLTAGE TRANSMISSION LINE", "Línea de baja tensión",
     menu_note() + f"; visible words within {LINE_HEADING_RULE} characters (the asterisk rule)")
slot(2, "question: line length in m (one way; single-phase lines are doubled by the program)",
     ZONE_Q + " (nominal row 9; 0 goes back to the menu)", 69,
     "Longueur de la ligne (m)", "Line length (m)", "¿Longitud de la línea (m)",
     zone_note() + "; no range on the screen: a length above 0 and up to 1e6 m is taken (a larger "
     "one is asked again, its figures would overflow); 0 goes back to the menu")
slot(3, "question: active power to transmit in kW", ZONE_Q + " (nominal row 4)", 69,
     "Puissance transportée (kW)", "Power to transmit (kW)", "¿Potencia a transmitir (kW)",
     zone_note() + "; no range on the screen: a power above 0 and up to 1e6 kW is taken (a larger "
     "one is asked again, its figures would overflow); 0 goes back to the menu")
slot(4, "question: power factor of the load (at most 1)", ZONE_Q + " (nominal row 5)", 69,
     "Facteur de puissance (≤ 1)", "Power factor cos φ (≤ 1)", "¿Factor de potencia (≤ 1)",
     zone_note() + f"; φ is byte {byte_of('φ')}, ≤ byte {byte_of('≤')}; a factor above 1 is "
     "asked again with a bare \"? \", so the bound is written (0 goes back to the menu)")
slot(5, "question: number of phases, 1 or 3", ZONE_Q + " (nominal row 3)", 69,
     "Nombre de phases (1 ou 3)", "Number of phases (1 or 3)", "¿Número de fases (1 o 3)",
     zone_note())
slot(6, "question: conductor material, 0 aluminium or 1 copper (Q leaves)",
     ZONE_Q + ", colour 10 (nominal row 12)", 69,
     "Conducteur (0 = Al, 1 = Cu)", "Conductor (0 = Al, 1 = Cu)", "¿Conductor (0 = Al, 1 = Cu)",
     zone_note() + "; the answers are the digits 0 and 1 in every language")
unused(7)
slot(8, "question: service voltage in V (between conductors for three-phase)",
     ZONE_Q + " (nominal row 7)", 69,
     "Tension de service (V)", "Service voltage (V)", "¿Tensión de servicio (V)",
     zone_note() + "; no range on the screen: a voltage from 1 to 1e6 V is taken (another is "
     "asked again, its figures would overflow); 0 goes back to the menu")
slot(9, "question: spacing of the conductors in m (Q or 0 leaves); first question of each pass",
     ZONE_Q + ", colour 10 (nominal row 11, lower on each pass)", 69,
     "Écart entre conducteurs (m)", "Conductor spacing (m)", "¿Sep. entre conductores (m)",
     zone_note() + "; no range: 0 or Q goes back to the menu; names the conductors, not the "
     "phases: single-phase lines are asked it too")
slot(10, "label before the line current (the program adds \"AMP\")", ZONE_L + " (nominal row 8)",
     55, "Courant de ligne I :", "Line current I:", "Corriente de línea I:",
     zone_note() + "; ends in its last visible character")
slot(11, "label before the recommended conductor section (the program adds \"mm²\")",
     ZONE_L + ", colour 10 (nominal row 14)", 55,
     "Section conseillée :", "Recommended section:", "Sección recomendada:",
     zone_note())
unused(12)
unused(13)
slot(14, "label before the apparent power (the program adds \"Kva\")",
     ZONE_L + ", colour 12 (nominal row 6)", 55,
     "Puissance apparente :", "Apparent power:", "Potencia aparente:", zone_note())
unused(15)
slot(16, "question: allowed voltage drop in % (at most 20)",
     ZONE_Q + ", colour 10 (nominal row 13)", 69,
     "Chute admise (%, ≤ 20)", "Allowed drop (%, ≤ 20)", "¿Caída admisible (%, ≤ 20)",
     zone_note() + f"; ≤ is byte {byte_of('≤')}; a drop above 20 is asked again without a "
     "message, so the bound is written; it is the drop allowed, not the one found")
slot(17, "question: conductor section chosen by the user in mm²",
     ZONE_Q + ", colour 10 (nominal row 15)", 69,
     "Section choisie (mm²)", "Chosen section (mm²)", "¿Sección elegida (mm²)",
     zone_note() + f"; ² is byte {byte_of('²')}; no range on the screen: a section from 0.01 to "
     "1e6 mm² is taken (another is asked again, its figures would overflow)")
slot(18, "label before the voltage needed at the sending end (the program adds \"V\")",
     "transmission-line screen, colour 3 (nominal row 19): single-phase, the next print zone "
     "and the value; three-phase, at once the two voltages \" 441  /  254 V\"", 58,
     "Tension au départ :", "Sending-end voltage:", "Tensión en origen:",
     zone_note() + "; ends in \":\"")
slot(19, "label before the power lost in the line (the program adds \"W\")",
     "transmission-line screen, colour 3 (nominal row 20), followed at once by the value", 70,
     "Pertes en ligne :", "Power lost in the line:", "Pérdidas en la línea:",
     "ends in \":\"")
slot(20, "what the program is: the text of the second introduction screen",
     "second introduction screen, row 2, column 4, colour 15, over the scheme drawing", 77,
     "Étude de petites centrales hydroélectriques", "Design aid for small hydro-electric plants",
     "Diseño de pequeñas centrales hidroeléctricas",
     "about 44 characters keep the drawing under it visible; \"hydroélectrique\" and "
     "\"pequeñas centrales\" as in the menu title (line 98) and the reference screen (line 121)")
slot(21, "menu label of choice 1 (weir flow measurement)", MENU + " \"1\" (row 10)", 79,
     "JAUGEAGE PAR DÉVERSOIR", "WEIR FLOW MEASUREMENT", "Aforo con vertedero",
     menu_note() + "; the same name as the screen's title (line 22)")

# --- weir flow measurement -------------------------------------------------------------------
EXPLAIN = "weir explanation screen, column 1, colour 15, over the weir drawing, alone on its row"
slot(WEIR_TITLE, "title of the weir explanation screen",
     f"weir explanation screen, row 1, column {WEIR_UNDERLINE_COLUMN - 1}, colour 2; row 2 holds "
     f"a blank and {WEIR_UNDERLINE} underscores (columns {WEIR_UNDERLINE_COLUMN} to "
     f"{WEIR_UNDERLINE_COLUMN + WEIR_UNDERLINE - 1})", 73,
     " JAUGEAGE PAR DÉVERSOIR", " WEIR FLOW MEASUREMENT", " AFORO CON VERTEDERO",
     f"starts with a blank; at most {WEIR_UNDERLINE + 1} characters so that the underline "
     "covers it")
slot(CHANNEL_FLOW_QUESTION, "question: the flow the channel carries in l/s (Q leaves)",
     "channel data screen, colour 15 (nominal row 13)", 70,
     "Débit Q (l/s, 50 à 750)", "Flow Q (l/s, 50 to 750)", "¿Caudal Q (l/s, 50 a 750)",
     "the flow question of line 36 with the range the channel accepts; a flow outside it is "
     "asked again with a bare \"? \"")
slot(24, "explanation, line 1: what the weir gives", EXPLAIN + " (row 4)", 79,
     "Un déversoir en mince paroi donne le débit du cours d'eau à partir de L et H.",
     "A sharp-crested weir gives the flow of the stream from two readings, L and H.",
     "Un vertedero de pared delgada da el caudal del cauce a partir de L y H.",
     "one row: a longer text pushes every later line down")
slot(25, "explanation, line 2: the crest (first pair)", EXPLAIN + " (row 6)", 79,
     "La crête doit être horizontale et à arête vive, et la lame d'eau doit tomber",
     "The crest must be level and sharp-edged, and the water must fall",
     "La cresta debe ser horizontal y de arista viva, y el agua debe caer",
     "lines 25 and 26 read as one sentence")
slot(26, "explanation, line 3: the crest, continued", EXPLAIN + " (row 7)", 79,
     "librement, sans toucher la paroi, avec de l'air sous la lame déversante.",
     "clear of the weir plate, with air under the falling sheet.",
     "libremente, sin tocar la placa, con aire bajo la lámina vertiente.")
slot(27, "explanation, line 4: where H is read (the drawing marks \"Min 4 x H\")",
     EXPLAIN + " (row 9)", 79,
     "Lire la charge H sur la crête à une échelle placée au moins à 4 x H",
     "Read the head H over the crest on a staff gauge set at least 4 x H",
     "Lea la carga H sobre la cresta en una regla situada al menos a 4 x H",
     "keep \"4 x H\": the drawing carries the mark \"Min 4 x H\"")
slot(28, "explanation, line 5: where H is read, continued", EXPLAIN + " (row 10)", 79,
     "en amont du déversoir, là où la surface de l'eau est encore plane.",
     "upstream of the weir, where the water surface is still level.",
     "aguas arriba del vertedero, donde la superficie del agua aún es plana.")
slot(29, "explanation, line 6: crest height (the drawing marks \"Min 2 x H\")",
     EXPLAIN + " (row 12)", 79,
     "La crête doit se trouver au moins à 2 x H au-dessus du fond du cours d'eau.",
     "The crest must stand at least 2 x H above the bed of the stream.",
     "La cresta debe quedar al menos 2 x H por encima del fondo del cauce.",
     "keep \"2 x H\": the drawing carries the mark \"Min 2 x H\"")
slot(30, "explanation, line 7: the accepted ranges of L and H", EXPLAIN + " (row 13)", 79,
     "Crête L de 0.2 à 15 m, charge H de 0.05 à 0.5 m ; point décimal : 0.5, pas 0,5.",
     "Crest length L 0.2 to 15 m, head H 0.05 to 0.5 m; decimal point: 0.5, not 0,5.",
     "Cresta L de 0.2 a 15 m, carga H de 0.05 a 0.5 m; punto decimal: 0.5, no 0,5.",
     "the ranges as the program checks them; the first screen on which numbers are typed, so it "
     "also says once that a decimal comma is refused")
slot(31, "instruction while the crest length L is asked",
     "weir measurement screen, row 2, column 2, colour 14 (15 when asked again), over the "
     "weir drawing; the \"L? \" prompt stands at row 16", 79,
     "Tapez la longueur de crête L du déversoir en m (0.2 à 15)",
     "Type the crest length L of the weir in m (0.2 to 15)",
     "Escriba la longitud de cresta L del vertedero en m (0.2 a 15)")
slot(32, "instruction while the head H is asked",
     "weir measurement screen, row 2, column 2, colour 14, printed over line 31; the \"H? \" "
     "prompt stands at row 17", 79,
     "Tapez la charge H lue sur la crête en m (0.05 à 0.5)",
     "Type the head H read over the crest in m (0.05 to 0.5)",
     "Escriba la carga H leída sobre la cresta en m (0.05 a 0.5)",
     "at least as long as line 31 (padded with blanks), or the end of 31 stays visible")
slot(33, "label before the measured flow Q",
     "weir measurement screen, row 28, column 12, colour 15; the whole litres per second "
     "and line 34 follow", 60,
     "Débit sur le déversoir Q =", "Flow over the weir Q =", "Caudal sobre el vertedero Q =",
     joined_note((33, 34)) + " characters")
slot(34, "unit after the measured flow", "weir measurement screen, row 28, after the number",
     57, "l/s", "l/s", "l/s", "starts at once after the number's trailing blank")

# --- penstock ----------------------------------------------------------------------------------
slot(35, "question and label: gross head in m",
     "penstock data screen row 5 (number question); penstock result row 11, colour 3, before "
     "the head; turbine head question in expert mode, colour 14 (nominal row 3); report line 6, "
     "before the head", 70,
     "Chute brute H (m)", "Gross head H (m)", "Salto bruto H (m)",
     "no colon and no \"?\": reads well before \"? \" and before a number; no \"Q = quit\"; no "
     "range: the penstock takes any head above 0 and up to 10000 m (its wall thickness would "
     "overflow beyond), the expert mode any head, and a range would also stand in the "
     "results and the report (the turbine's bounded question is line "
     f"{TURBINE_HEAD_QUESTION}); the Spanish has no ¿ for the same reason: it is a label as often "
     "as a question")
slot(36, "question and label: flow in l/s",
     "penstock result row 5 before the flow; turbine flow question (nominal row 5); report line "
     "7 before the rated flow", 70,
     "Débit Q (l/s)", "Flow Q (l/s)", "Caudal Q (l/s)",
     "same double use as line 35, so no range and no ¿: the turbine takes up to 660 (message "
     f"80); the channel and the penstock ask lines {CHANNEL_FLOW_QUESTION} and "
     f"{PENSTOCK_FLOW_QUESTION}, which state their ranges")
slot(37, "menu label of choice 3 (penstock sizing); heading of the penstock data screen",
     MENU + " \"3\" (row 16); penstock data screen row 1, colour 14", 79,
     "DIMENSIONNEMENT DE LA CONDUITE FORCÉE", "PENSTOCK SIZING",
     "Dimensionado de la tubería forzada", menu_note())
slot(38, "label before the smallest advised inner diameter (water at 4 m/s)",
     "penstock data screen row 8, colour 2 (15 when repeated); the program adds \"mm\"", 69,
     "Diamètre minimal conseillé (4.0 m/s) :", "Minimum advised diameter (4.0 m/s):",
     "Diámetro mínimo aconsejado (4.0 m/s):", "same length as line 39 so the numbers align")
slot(39, "label before the largest advised inner diameter (water at 1.5 m/s)",
     "penstock data screen row 9, under line 38; the program adds \"mm\"", 69,
     "Diamètre maximal conseillé (1.5 m/s) :", "Maximum advised diameter (1.5 m/s):",
     "Diámetro máximo aconsejado (1.5 m/s):", "same length as line 38 (pad with blanks)")
slot(40, "question: chosen inner diameter D in mm (number question)",
     "penstock data screen row 11, colour 15", 70,
     "Diamètre intérieur choisi D (mm)", "Chosen inner diameter D (mm)",
     "¿Diámetro interior elegido D (mm)",
     "no range in the text: the accepted diameters follow from the two advised ones printed just "
     "above (lines 38 and 39), which come again when a diameter is refused")
slot(41, "question: penstock length L in m (Q leaves)", "penstock data screen row 13, colour 15",
     70, "Longueur de la conduite L (m, 5 à 1900)", "Penstock length L (m, 5 to 1900)",
     "¿Longitud de la tubería L (m, 5 a 1900)",
     "a length outside the range brings the question again without a message: the range is "
     "its explanation")
slot(42, "heading of the pipe K values; label before the penstock's K in the report",
     "penstock data screen row 16, colour 2, alone; report, before the K value", 71,
     "Coefficient de Strickler K de la conduite :", "Strickler coefficient K of the penstock:",
     "Coeficiente de Strickler K de la tubería:",
     "must read as a heading and as a label, so no accepted range here (it would stand in the "
     "report); \"penstock\", the English term of every other line")

PIPE_K = "typical K of a pipe (accepted K: 60 to 150)"
PIPE_WHERE = "penstock data screen, column 1, colour 2, alone"


def table_line(name, value, width):
    """A line of a K table: three blanks, the name, dot leaders to a fixed column, the range."""
    return "   " + (name + " ").ljust(width, ".") + " " + value


PIPE_WIDTH = 36
slot(43, PIPE_K + ", line 1 of 4", PIPE_WHERE + " (row 19)", 79,
     table_line("Plastique (PVC, PE)", "110 à 140", PIPE_WIDTH),
     table_line("Plastic pipe (PVC, PE)", "110 to 140", PIPE_WIDTH),
     table_line("Plástico (PVC, PE)", "110 a 140", PIPE_WIDTH),
     "keep the ranges in one column over lines 43 to 46")
slot(44, PIPE_K + ", line 2 of 4", PIPE_WHERE + " (row 20)", 79,
     table_line("Acier neuf", "85 à 100", PIPE_WIDTH),
     table_line("Steel pipe, new", "85 to 100", PIPE_WIDTH),
     table_line("Acero nuevo", "85 a 100", PIPE_WIDTH))
slot(45, PIPE_K + ", line 3 of 4", PIPE_WHERE + " (row 21)", 79,
     table_line("Fonte ou tube revêtu de ciment", "75 à 90", PIPE_WIDTH),
     table_line("Cast iron or cement-lined pipe", "75 to 90", PIPE_WIDTH),
     table_line("Fundición o tubo con mortero", "75 a 90", PIPE_WIDTH))
slot(46, PIPE_K + ", line 4 of 4", PIPE_WHERE + " (row 22)", 79,
     table_line("Béton ou acier ancien", "60 à 75", PIPE_WIDTH),
     table_line("Concrete or old steel pipe", "60 to 75", PIPE_WIDTH),
     table_line("Hormigón o acero viejo", "60 a 75", PIPE_WIDTH))
slot(47, "question: Strickler coefficient K of the channel lining (Q leaves)",
     "channel data screen (nominal row 12, accepts 10 to 80)", 70,
     "Coefficient de Strickler K", "Strickler coefficient K", "¿Coeficiente de Strickler K",
     "no range in the text: the channel's stands in line 101, the heading above its table; no "
     "unit: K is customarily written bare (m^(1/3)/s has no form in the code page)")
slot(48, "label before the friction head loss at a flow",
     "penstock result row 9, colour 3: the flow, \"l/s.=\", the loss, \"m\"; report the same "
     "with \"l/s. =\"", 55,
     "Perte de charge pour", "Friction head loss at", "Pérdida de carga para",
     "reads \"... 100 l/s.= 4.11 m\"")
slot(49, "label before the steel wall thickness (1.5 mm allowance included)",
     "penstock result row 12, colour 3; the program adds \"mm\"", 69,
     "Épaisseur de paroi acier, surépaisseur de 1.5 mm comprise :",
     "Steel wall thickness, with 1.5 mm corrosion allowance:",
     "Espesor de pared de acero, con 1.5 mm de sobreespesor:")
slot(50, "yes/no question: size the penstock again",
     "turbine result screen, first display (with a penstock), colour 15 (nominal row 12)", 77,
     "Redimensionner la conduite forcée (O/N)", "Size the penstock again (Y/N)",
     "¿Redimensionar la tubería forzada (S/N)", "yes/no letters of the language in brackets")
slot(PENSTOCK_FLOW_QUESTION, "question: the penstock's design flow in l/s (Q leaves)",
     "penstock data screen row 3, colour 15; asked again on the next line when refused", 70,
     "Débit Q (l/s, 50 à 650)", "Flow Q (l/s, 50 to 650)", "¿Caudal Q (l/s, 50 a 650)",
     "the flow question of line 36 with the range the penstock accepts; line 36 stays the "
     "label of the results and the report")
slot(PIPE_K_QUESTION, "question: Strickler coefficient K of the pipe (Q leaves)",
     "penstock data screen row 25, colour 15, under the table of pipe K values (lines 43 to "
     "46)", 70,
     "Coefficient de Strickler K (60 à 150)", "Strickler coefficient K (60 to 150)",
     "¿Coeficiente de Strickler K (60 a 150)",
     "the question of line 47 with the range the penstock accepts; no unit, as in line 47")
slot(53, "yes/no question: hand these penstock data to the turbine design",
     "penstock result screen row 15, colour 15", 77,
     "Utiliser cette conduite pour la turbine (O/N)",
     "Use this penstock in the turbine design (Y/N)",
     "¿Usar esta tubería en el diseño de la turbina (S/N)")

# --- turbine inputs --------------------------------------------------------------------------
slot(54, "label before the proposed runner width (the program adds \"cm\")",
     "turbine width screen, colour 3 (nominal row 9)", 69,
     "Largeur de roue proposée :", "Proposed runner width:", "Ancho de rodete propuesto:")
slot(55, "instruction: type the width (the proposal is no default)",
     "turbine width screen, colour 3, alone (nominal row 11)", 79,
     "Tapez cette largeur pour la confirmer, ou une autre largeur en cm.",
     "Type this width to confirm it, or another width in cm.",
     "Escriba este ancho para confirmarlo, u otro ancho en cm.")
slot(56, "question: the user's choice (main menu) and the runner width (width screen)",
     "main menu row 27, colour 14; turbine width screen, colour 3 (nominal row 13)", 70,
     "Votre choix", "Your choice", "¿Su elección",
     "must suit both uses; no unit: on the width screen line 55, just above, says cm")
slot(57, "label before the turbine flow at the chosen width (the program adds \"L/Sec.\")",
     "turbine width screen, colour 3 (nominal row 16)", 65,
     "Débit de la turbine à cette largeur :", "Turbine flow at this width:",
     "Caudal de la turbina con este ancho:")
slot(58, "label before the smallest flow (the program adds \"l/s.\")",
     "turbine width screen, colour 3 (nominal row 17; again at row 23 for a divided runner)",
     67, "Débit minimal exploitable :", "Smallest usable flow:", "Caudal mínimo utilizable:",
     "printed twice for a divided runner: keep it neutral")
slot(59, "yes/no question: divide the runner into two sections (widths 12 to 33 cm)",
     "turbine width screen, colour 3 (nominal row 20)", 77,
     "Diviser la roue en deux sections (O/N)", "Divide the runner into two sections (Y/N)",
     "¿Dividir el rodete en dos secciones (S/N)")
slot(TURBINE_HEAD_QUESTION, "question: gross head of the turbine site in m (Q leaves)",
     "turbine head question screen, colour 14 (nominal row 3); in expert mode, which takes any "
     "head, line 35 is asked instead", 70,
     "Chute brute H (m, 3 à 75)", "Gross head H (m, 3 to 75)", "¿Salto bruto H (m, 3 a 75)",
     "the question of line 35 with the turbine's range; a head outside it brings message 83 "
     "or 97")
slot(61, "note: the net head is the gross head less the penstock loss",
     "turbine result screen, colour 2, before (first display) or after (second display) the "
     "penstock line; report, after the friction loss", 79,
     "Chute nette = chute brute moins la perte de charge de la conduite.",
     "Net head = gross head minus the penstock friction loss.",
     "Salto neto = salto bruto menos la pérdida de carga de la tubería.",
     "a standalone note: reads well before and after the penstock line")
unused(DISCARDED_LINE, f" (line {DISCARDED_LINE} is read and thrown away)")
slot(63, "label before the penstock diameter; the length follows without a label",
     "penstock result row 6, colour 3 (\"MM\" follows); turbine result penstock line, colour 2: "
     "D, \"mm   \", L, \"m     K:\", K; report", 40,
     "Diamètre et longueur de conduite :", "Penstock diameter and length:",
     "Diámetro y longitud de tubería:", "names both values")
slot(64, "label before the net head", "turbine result screen row 3, colour 2 (\" M \" follows); "
     "report", 68, "Chute nette :", "Net head:", "Salto neto:")
slot(65, "label before the runner length", "turbine result screen row 4, colour 2 (\" mm\" "
     "follows); report", 68, "Longueur de la roue :", "Runner length:", "Longitud del rodete:")
slot(PART_LOAD_ROW_START, "start of a part-load row, before the row's flow",
     "turbine result screen, colour 11, one line per row; report: the flow, \"L/Sec. =\", the "
     "shaft power, \"kW  \", the next print zone, line 67 ...", 17,
     "Puissance à", "Power for Q", "Pot. para Q",
     f"exactly {PART_LOAD_ROW_START_LENGTH} characters: the second half of the row then always "
     f"starts in column {PART_LOAD_RIGHT_HALF_COLUMN}; the row then reads as the power a flow "
     "gives (\"Power for Q 284 L/Sec. = 9.8 kW\"), not as a flow equal to a power")
slot(67, "label before the electric (generator) power of a part-load row",
     f"same line, at column {PART_LOAD_RIGHT_HALF_COLUMN}; the electric power and line 68 follow",
     18,
     "Électrique :", "Electric:", "Eléctrica:", joined_note(ELECTRIC_POWER_PAIR))
slot(68, "unit of the electric power and link to the net head",
     "same line, after the electric power; \"H=\" and the net head follow (on screen rows 4 "
     "and 5 the net head alone)", 18,
     "kW à ", "kW at ", "kW con ", "starts with the unit and ends with a blank")
slot(69, "label before the rated speed",
     "turbine result screen, colour 3, then \" RPM. (+ - 10% )  \"; report, then the net head",
     38, "Vitesse nominale :", "Rated speed:", "Velocidad nominal:")
slot(70, "label before the runaway speed", "turbine result screen, colour 3; report; "
     "\"RPM.\" follows", 67, "Vitesse d'emballement :", "Runaway speed:",
     "Velocidad de embalamiento:")
slot(71, "label before the price-list date (price block, hidden as shipped)",
     "turbine result screen and report; the date \"2/2000\" follows at once", 74,
     "Tarif du ", "Price list of ", "Lista de precios de ", "ends with a blank")
slot(72, "label before the turbine price (price block)",
     "turbine result screen and report; the price and line 73 follow", 42,
     "Prix de la turbine :", "Turbine price:", "Precio de la turbina:",
     joined_note((72, 73)))
slot(73, "currency name after a price (price block)",
     "after the turbine price (\"(\" follows on screen) and after the spare rotor price", 15,
     "monnaie locale ", "local currency ", "moneda local ", "ends with a blank")
slot(74, "label before the price in euros (report only, price block)", "report; \"EUR\" "
     "follows the number", 68, "Équivalent en euros :", "Equivalent in euros:",
     "Equivalente en euros:")
slot(75, "note on the price conditions (price block)", "turbine result screen, colour 15; "
     "report", 79, "Prix départ usine, hors taxes, transport et montage.",
     "Prices ex works, excluding taxes, transport and installation.",
     "Precios en fábrica, sin impuestos, transporte ni montaje.")
slot(76, "closing note 1: the nature of the results",
     "turbine result screen, colour 12, alone; report", 79,
     "Ces chiffres sont des estimations d'avant-projet, sans valeur contractuelle.",
     "All figures are estimates for a first layout, not a binding offer.",
     "Estas cifras son estimaciones de anteproyecto, sin valor contractual.")
slot(77, "closing note 2: where to get a firm design",
     "turbine result screen, colour 12, alone; report", 79,
     "Demandez au fournisseur une étude définitive et un devis ferme.",
     "Ask the supplier for a final design and a firm quotation.",
     "Solicite al proveedor un diseño definitivo y una oferta en firme.")
slot(78, "reference screen: note after the two manuals, line 1",
     "reference screen row 22, column 1, colour 14", 79,
     "Les deux ouvrages traitent l'aménagement entier : site, hydrologie, génie",
     "Both manuals cover the whole scheme: site survey, hydrology, civil works,",
     "Ambos manuales tratan la central entera: estudio del sitio, hidrología,",
     "lines 78 and 79 read as one sentence")
slot(79, "reference screen: note after the two manuals, line 2",
     "reference screen row 23, column 1, colour 14", 79,
     "civil, turbines et équipement électrique.",
     "turbines and electrical equipment.",
     "obra civil, turbinas y equipo eléctrico.")

# --- turbine messages ------------------------------------------------------------------------
MESSAGE = ("turbine design message, printed as a whole line at column 1 of the cursor's row, in "
           "the colour in effect")
slot(80, "message: outside the turbine's range (power, flow, width, width-head index or shaft)",
     MESSAGE + "; then a 3-second pause, the picture screen and the flow question", 79,
     "Puissance, débit, largeur de roue ou diamètre d'arbre trop grands.",
     "Power, flow, runner width or shaft diameter too large for this turbine.",
     "Potencia, caudal, ancho de rodete o diámetro de eje excesivos para la turbina.",
     "one row; word it generally: five causes share it (the width-head index as the runner "
     "width); the shaft is named by its diameter")
slot(VELOCITY_ADVICE, "advice after a channel section whose mean velocity is above K / 30",
     "channel drawing row 2, colour 12, after the program's \"V = 1.31 m/s > K/30 = 1.00 m/s\" "
     "(at most " + str(VELOCITY_FIGURES_LENGTH) + " characters); the depth question follows", 
     VELOCITY_ADVICE_ROOM,
     " : élargissez ou creusez la section", ": try a wider or deeper section",
     ": pruebe una sección más ancha o profunda",
     "starts with the colon after the figures (with the blank French typography puts before "
     "it); the next section tried blanks row 2 from column 2 to " + str(VELOCITY_ROW_LAST) +
     ", so the whole message stays within it")
slot(82, "message: runner narrower than 6 cm",
     MESSAGE + "; then a 3-second pause, the picture screen and the flow question", 79,
     "Largeur de roue inférieure à 6 cm : débit trop faible pour cette chute.",
     "Runner width under 6 cm: the flow is too small for this head.",
     "Ancho de rodete inferior a 6 cm: caudal demasiado pequeño para este salto.")
slot(83, "message: head above 75 m",
     MESSAGE + "; then a 3-second pause, the picture screen and the head question", 79,
     "Chute supérieure à 75 m : hors du domaine de cette turbine.",
     "Head above 75 m: outside the range of this turbine.",
     "Salto superior a 75 m: fuera del rango de esta turbina.")
slot(84, "message: runner narrower than 3 cm (also an empty width answer)",
     MESSAGE + "; the flow question follows at once on the next line", 79,
     "Largeur de roue inférieure à 3 cm : entrez un débit plus élevé.",
     "Runner width under 3 cm: enter a larger flow.",
     "Ancho de rodete inferior a 3 cm: introduzca un caudal mayor.",
     "leads into typing a new flow; \"runner width\" as in line 82: the limit is on the width, "
     "not on a diameter")
slot(85, "message: power below 3 kW", MESSAGE + "; then a 3-second pause and the head question "
     "on a cleared screen", 79,
     "Puissance inférieure à 3 kW : trop faible pour cette turbine.",
     "Power below 3 kW: too small for this turbine.",
     "Potencia inferior a 3 kW: demasiado baja para esta turbina.")
slot(86, "message: runner too wide for the head (width² x head above 66000)",
     MESSAGE + "; then a 3-second pause and the head question on a cleared screen", 79,
     "Roue trop large pour cette chute : essayez un débit plus faible.",
     "Runner too wide for this head: try a smaller flow.",
     "Rodete demasiado ancho para este salto: pruebe un caudal menor.")
slot(87, "yes/no question: print the turbine report",
     "turbine result screen, colour 12, after line 77 and an empty line (nominal row 17)", 77,
     "Imprimer le rapport de la turbine (O/N)", "Print the turbine report (Y/N)",
     "¿Imprimir el informe de la turbina (S/N)")
slot(88, "menu label of choice 4 (turbine design); heading of the turbine width screen",
     MENU + " \"4\" (row 19); turbine width screen, colour 12 (nominal row 7)", 79,
     "ÉTUDE DE LA TURBINE CROSS-FLOW", "CROSS-FLOW TURBINE DESIGN",
     "Diseño de la turbina de flujo cruzado", menu_note())
slot(89, "heading of the penstock result screen", "penstock result screen row 1, colour 14",
     79, "CONDUITE FORCÉE - PERTE DE CHARGE ET ÉPAISSEUR",
     "PENSTOCK - HEAD LOSS AND WALL THICKNESS",
     "Tubería forzada: pérdida de carga y espesor de pared")
# A message of the hardened design.
slot(90, "message: the penstock loses more head than the site has, and the two ways out",
     MESSAGE + "; the answer is typed on the next row: Q leaves for the main menu, anything "
     "else goes on to the flow question without the penstock", 79,
     "La conduite perd toute la chute. Entrée : la turbine sans elle ; Q : le menu.",
     "The penstock loses the whole head. Enter: the turbine without it; Q: the menu.",
     "La tubería pierde todo el salto. Intro: la turbina sin ella; Q: el menú.",
     "names the cause and both ways out: the answer Q leaves, any other goes on")
slot(91, "message: the answer is none of the accepted letters",
     "penstock result screen, colour 15, on a line of its own; turbine width screen, colour 3; "
     "the yes/no question then comes again", 79,
     "Répondez par O (oui) ou N (non).", "Please answer Y (yes) or N (no).",
     "Responda S (sí) o N (no).")
slot(92, "heading of the turbine result screen, before the designation",
     "turbine result screen row 1, colour 14; the designation follows at once, then a rule "
     "of 53 asterisks", 30,
     "Désignation de la turbine : ", "Turbine designation: ", "Designación de la turbina: ",
     "ends with a blank; at most 30 so the rule covers the whole heading")
slot(REPORT_TITLE, "title of the turbine design (question screen and report)",
     "turbine head question screen row 1, colour 15; report line 3, over "
     f"{REPORT_RULE_LAST - REPORT_RULE_FIRST + 1} asterisks in columns {REPORT_RULE_FIRST} to "
     f"{REPORT_RULE_LAST}", 80,
     "ÉTUDE DE LA TURBINE CROSS-FLOW", "CROSS-FLOW TURBINE DESIGN",
     "DISEÑO DE LA TURBINA DE FLUJO CRUZADO",
     f"led by blanks so the words stand centred within columns {REPORT_RULE_FIRST} to "
     f"{REPORT_RULE_LAST}")
slot(94, "reference screen: heading above the two manuals",
     "reference screen row 7, column 3, colour 14", 77,
     "Pour une étude détaillée, nous recommandons ces deux manuels :",
     "For a detailed design we recommend these two manuals:",
     "Para un diseño detallado recomendamos estos dos manuales:")
slot(95, "reference screen: closing advice, line 1", "reference screen row 25, colour 14", 79,
     "Tous les résultats dépendent de la chute et du débit mesurés sur le site :",
     "All results depend on the head and flow measured on site:",
     "Todos los resultados dependen del salto y del caudal medidos en el sitio:")
slot(96, "reference screen: closing advice, line 2", "reference screen row 26, colour 14", 79,
     "mesurez-les avec soin, si possible en période d'étiage.",
     "measure them with care, in the dry season if possible.",
     "mídalos con cuidado, a ser posible en época de estiaje.")
slot(97, "message: head below 3 m (also a head answer that is not a number)",
     MESSAGE + "; then a 3-second pause and the head question on a cleared screen", 79,
     "Chute inférieure à 3 m : trop faible pour cette turbine.",
     "Head below 3 m: too low for this turbine.",
     "Salto inferior a 3 m: demasiado bajo para esta turbina.")
slot(98, "main menu heading, line 1 (title)", "main menu row 5, colour 14", 79,
     "ÉTUDE DE PETITES CENTRALES HYDROÉLECTRIQUES", "SMALL HYDRO-ELECTRIC PLANT DESIGN",
     "DISEÑO DE PEQUEÑAS CENTRALES HIDROELÉCTRICAS")
slot(99, "main menu heading, line 2 (how to choose)", "main menu row 6, colour 14", 79,
     "Tapez le numéro d'un calcul, ou Q pour quitter.",
     "Type the number of a calculation, or Q to quit.",
     "Escriba el número de un cálculo o Q para salir.",
     "the quit letter is Q in every language")
slot(100, "menu label of choice 2 (channel sizing); heading of both channel screens",
      MENU + " \"2\" (row 13); channel data screen row 1 and channel drawing row 1, colour 14",
      79, "DIMENSIONNEMENT DU CANAL D'AMENÉE", "HEADRACE CHANNEL SIZING",
      "Dimensionado del canal de derivación",
      menu_note() + " (the blanks also clear row 1 of the drawing)")

# --- channel -----------------------------------------------------------------------------------
slot(101, "heading of the channel-lining K values", "channel data screen row 5, colour 2", 79,
     "Coefficient de Strickler K du revêtement du canal (10 à 80) :",
     "Strickler coefficient K of the channel lining (10 to 80):",
     "Coeficiente de Strickler K del revestimiento del canal (10 a 80):",
     "the accepted range of the channel's K, which the shared question (line 47) cannot carry")
LINING_K = "typical K of a channel lining (accepted K: 10 to 80)"
LINING_WHERE = "channel data screen, column 1, colour 2, alone"
LINING_WIDTH = 40
slot(102, LINING_K + ", line 1 of 4", LINING_WHERE + " (row 7)", 79,
     table_line("Canal en terre avec herbes ou pierres", "20 à 30", LINING_WIDTH),
     table_line("Earth channel with weeds or stones", "20 to 30", LINING_WIDTH),
     table_line("Canal de tierra con hierbas o piedras", "20 a 30", LINING_WIDTH),
     "keep the ranges in one column over lines 102 to 105")
slot(103, LINING_K + ", line 2 of 4", LINING_WHERE + " (row 8)", 79,
     table_line("Canal en terre propre", "35 à 45", LINING_WIDTH),
     table_line("Clean earth channel", "35 to 45", LINING_WIDTH),
     table_line("Canal de tierra limpio", "35 a 45", LINING_WIDTH))
slot(104, LINING_K + ", line 3 of 4", LINING_WHERE + " (row 9)", 79,
     table_line("Maçonnerie ou béton brut", "50 à 65", LINING_WIDTH),
     table_line("Masonry or rough concrete", "50 to 65", LINING_WIDTH),
     table_line("Mampostería u hormigón rugoso", "50 a 65", LINING_WIDTH))
slot(105, LINING_K + ", line 4 of 4", LINING_WHERE + " (row 10)", 79,
     table_line("Béton lisse", "70 à 80", LINING_WIDTH),
     table_line("Smooth concrete", "70 to 80", LINING_WIDTH),
     table_line("Hormigón liso", "70 a 80", LINING_WIDTH))
slot(106, "question: channel length L in m (Q leaves)",
     "channel data screen, colour 15 (nominal row 14)", 70,
     "Longueur du canal L (m, 10 à 1000)", "Channel length L (m, 10 to 1000)",
     "¿Longitud del canal L (m, 10 a 1000)",
     "a length outside the range is asked again with a bare \"? \": the range is its "
     "explanation")
slot(107, "label before the first estimate of the wetted area",
     "channel drawing row 3, column 2, colour 2; \" + - \" (about), the estimate and \"m²  \" "
     "follow", 50,
     "Section mouillée conseillée", "Suggested wetted area", "Sección mojada sugerida",
     "everything must end before column 70; \"wetted area\" as in line 119")
INSTRUCTION = "channel drawing row 5, column 2, colour 15, over the previous instruction"
slot(108, "instruction: type the water depth H", INSTRUCTION + "; \"H? \" stands at row 23", 79,
     "Tapez la hauteur d'eau H en m (0.2 à 1.5)", "Type the water depth H in m (0.2 to 1.5)",
     "Escriba el calado H en m (0.2 a 1.5)",
     "108, 109 and 110 the same length (padded with blanks): each covers the other")
slot(109, "instruction: type the bottom width b", INSTRUCTION + "; \"b? \" stands at row 28", 79,
     "Tapez la largeur au fond b en m (0.2 à 2)", "Type the bottom width b in m (0.2 to 2)",
     "Escriba el ancho de fondo b en m (0.2 a 2)", "same length as 108 and 110")
slot(110, "instruction: type the width B at the water surface",
     INSTRUCTION + "; \"B? \" stands at row 17", 79,
     "Tapez la largeur au miroir B en m (0.2 à 2.8, au moins b)",
     "Type the width B at the water surface in m (0.2 to 2.8, at least b)",
     "Escriba el ancho superficial B en m (0.2 a 2.8, al menos b)",
     "same length as 108 and 109; a width B under b sends the user back to b, so the text "
     "says it")
slot(111, "question: both banks sloping (symmetric section) or one bank vertical",
     INSTRUCTION + ", then \"? \" and the letter; never asked with the English texts", 76,
     "Section symétrique, deux berges en talus (O/N ; N = une berge verticale)",
     "Symmetric section, both sides sloping (S or O = yes, N = one side vertical)",
     "¿Sección simétrica, con dos taludes (S/N; N = un lado vertical)",
     "takes S or O for both banks sloping, N for one vertical bank, Q to leave, and refuses Y; "
     "with \"? \" and the letter at least as long as line 110; the English line is never shown; "
     "a talud is a sloping side, so the vertical one is a lado")
slot(112, "result label: required bed slope (the program adds \"%\")",
     "channel drawing row 7, column 1, colour 11", 55,
     "Pente du radier nécessaire :", "Required bed slope:", "Pendiente de solera necesaria:")
slot(113, "result label: head lost over the channel length (the program adds \"m\")",
     "channel drawing row 8, column 1, colour 11", 70,
     "Dénivelée sur la longueur du canal :", "Drop over the channel length:",
     "Desnivel en la longitud del canal:")
slot(114, "key hint on the picture screen (first introduction screen and turbine error screens)",
     "row 1, column 39, colour 15, over the picture", 41,
     "Appuyez sur une touche", "Press any key to continue", "Pulse una tecla para seguir",
     "suits both the welcome screen and the error screens")
slot(115, "title of the two turbine drawings, before the designation",
     "turbine drawing screens row 1, column 15, colour 15; the designation and \"H    \" "
     "follow", 38,
     "Turbine cross-flow ", "Cross-flow turbine ", "Turbina de flujo cruzado ",
     "ends with a blank; \"turbine cross-flow\", the French name of the menu and the title")
slot(116, "caption of the turbine drawing, with the key hint",
     "turbine drawing row 28, column 10, colour 15", 70,
     "Vue d'ensemble de la turbine - appuyez sur une touche",
     "General arrangement of the turbine - press any key",
     "Vista general de la turbina - pulse una tecla", caption_note())
slot(117, "caption of the runner drawing, with the key hint",
     "runner drawing row 28, column 10, colour 15", 70,
     "Roue et carter, cotes en mm - appuyez sur une touche",
     "Runner and casing, dimensions in mm - press any key",
     "Rodete y carcasa, cotas en mm - pulse una tecla", caption_note())
slot(118, "label before the spare rotor price (price block)",
     "turbine result screen and report; the price and line 73 follow", 56,
     "Prix d'un rotor de rechange :", "Spare rotor price:", "Precio de un rotor de repuesto:",
     joined_note((118, 73)))
slot(119, "result label: wetted area A (the program adds \"m²\")",
     "channel drawing row 9, column 1, colour 11", 69,
     "Section mouillée A :", "Wetted area A:", "Sección mojada A:")
slot(120, "result label: mean velocity V (the program adds \"m/s.\")",
     "channel drawing row 10, column 1, colour 11", 67,
     "Vitesse moyenne V :", "Mean velocity V:", "Velocidad media V:")
INTRO = "reference screen, column 1, colour 15"
slot(121, "reference screen: introduction, line 1 of 4", INTRO + " (row 2)", 79,
     "Ce programme établit un premier projet de petite centrale hydroélectrique :",
     "This program gives a first layout of a small hydro-electric plant:",
     "Este programa da un primer esquema de una pequeña central hidroeléctrica:")
slot(122, "reference screen: introduction, line 2 of 4", INTRO + " (row 3)", 79,
     "jaugeage par déversoir, canal d'amenée, conduite forcée, turbine et ligne.",
     "weir flow, headrace channel, penstock, cross-flow turbine, transmission line.",
     "aforo con vertedero, canal, tubería forzada, turbina y línea eléctrica.")
slot(123, "reference screen: introduction, line 3 of 4", INTRO + " (row 4)", 79,
     "Ses résultats sont des estimations d'avant-projet ; vérifiez-les avant",
     "Its figures are estimates for a preliminary design; check them",
     "Sus cifras son estimaciones de anteproyecto; compruébelas antes de")
slot(124, "reference screen: introduction, line 4 of 4", INTRO + " (row 5)", 79,
     "de commander le matériel ou de commencer le génie civil.",
     "before ordering equipment or starting civil works.",
     "encargar los equipos o de empezar la obra civil.")

# --- layout rules that tie several lines together --------------------------------------------
MENU_LABELS = (21, 100, 37, 88, 1)
ZONE_TEXTS = (5, 3, 4, 8, 2, 9, 6, 16, 17, 14, 10, 11, 18)
QUESTIONS = (2, 3, 4, 5, 6, 8, 9, 16, 17, 23, 35, 36, 40, 41, 47, 50, 51, 52, 53, 56, 59, 60,
             87, 106, 111)
LABELS_BEFORE_NUMBER = (10, 11, 14, 18, 19, 33, 38, 42, 48, 49, 54, 57, 58, 63, 64, 65, 66,
                        67, 69, 70, 72, 74, 107, 112, 113, 118, 119, 120)
FOLLOWED_BY_TEXT = (68, 71, 73, 92, 115)
YES_NO_QUESTIONS = (50, 53, 59, 87)
YES_NO_LETTERS = {"fr": "O/N", "en": "Y/N", "es": "S/N"}
SHAPE_QUESTION = 111  # shows the yes/no letters with more after them; never asked in English
# Texts printed over one another, each covering what the one before left.
WEIR_INSTRUCTIONS = (31, 32)  # the second must be at least as long as the first
DIAMETER_LABELS = (38, 39)  # one under the other, so that their numbers align
CHANNEL_INSTRUCTIONS = (108, 109, 110)  # the shape question then covers the last of them
ANSWER_AFTER_QUESTION = len("? ") + 1  # the "? " and the letter typed
RESULT_HEADING = 92  # its rule covers the whole heading
PIPE_K_LINES = (43, 44, 45, 46)
LINING_K_LINES = (102, 103, 104, 105)
REFERENCE_INTRODUCTION = (121, 122, 123, 124)
DRAWING_CAPTIONS = (116, 117)
# The bounded questions asked instead of lines 35, 36 and 47 where these are also labels.
BOUNDED_TWINS = (PENSTOCK_FLOW_QUESTION, PIPE_K_QUESTION, TURBINE_HEAD_QUESTION,
                 CHANNEL_FLOW_QUESTION)

# --- the names the program gives the lines (src/texts/text_ids.hpp) -------------------------
NAMES = {
    1: "LineHeading", 2: "LineLengthQuestion", 3: "LinePowerQuestion",
    4: "PowerFactorQuestion", 5: "PhasesQuestion", 6: "ConductorMaterialQuestion",
    8: "VoltageQuestion", 9: "SpacingQuestion", 10: "LineCurrentLabel",
    11: "RecommendedSectionLabel", 14: "ApparentPowerLabel", 16: "AllowedDropQuestion",
    17: "ChosenSectionQuestion", 18: "SendingVoltageLabel", 19: "PowerLostLabel",
    20: "ProgramDescription", 21: "WeirHeading", 22: "WeirTitle",
    24: "WeirExplanation1", 25: "WeirExplanation2", 26: "WeirExplanation3",
    27: "WeirExplanation4", 28: "WeirExplanation5", 29: "WeirExplanation6",
    CHANNEL_FLOW_QUESTION: "ChannelFlowQuestion", 30: "WeirExplanation7",
    31: "CrestLengthInstruction", 32: "WeirHeadInstruction",
    33: "WeirFlowLabel", 34: "WeirFlowUnit", 35: "GrossHeadQuestion", 36: "FlowQuestion",
    37: "PenstockHeading", 38: "MinDiameterLabel", 39: "MaxDiameterLabel",
    40: "DiameterQuestion", 41: "PenstockLengthQuestion", 42: "PipeStricklerHeading",
    43: "PipeStricklerLine1", 44: "PipeStricklerLine2", 45: "PipeStricklerLine3",
    46: "PipeStricklerLine4", 47: "StricklerQuestion", 48: "FrictionLossLabel",
    49: "WallThicknessLabel", 50: "SizePenstockAgainQuestion",
    PENSTOCK_FLOW_QUESTION: "PenstockFlowQuestion", PIPE_K_QUESTION: "PipeStricklerQuestion",
    53: "UsePenstockQuestion",
    54: "ProposedWidthLabel", 55: "TypeWidthInstruction", 56: "ChoiceQuestion",
    57: "TurbineFlowLabel", 58: "SmallestFlowLabel", 59: "DivideRunnerQuestion",
    TURBINE_HEAD_QUESTION: "TurbineHeadQuestion",
    61: "NetHeadNote", 62: "DiscardedLine", 63: "PenstockDiameterLabel", 64: "NetHeadLabel",
    65: "RunnerLengthLabel", 66: "PartLoadFlowLabel", 67: "PartLoadElectricLabel",
    68: "PartLoadElectricUnit", 69: "RatedSpeedLabel", 70: "RunawaySpeedLabel",
    71: "PriceListLabel", 72: "TurbinePriceLabel", 73: "CurrencyName",
    74: "EuroPriceLabel", 75: "PriceConditionsNote", 76: "ClosingNote1",
    77: "ClosingNote2", 78: "ManualsNote1", 79: "ManualsNote2",
    80: "OutsideRangeMessage", VELOCITY_ADVICE: "VelocityAdvice", 82: "WidthBelow6Message",
    83: "HeadAbove75Message",
    84: "WidthBelow3Message", 85: "PowerBelow3Message", 86: "IndexAboveMessage",
    87: "PrintReportQuestion", 88: "TurbineHeading", 89: "PenstockResultHeading",
    90: "PenstockLossMessage", 91: "YesNoReminder", 92: "DesignationLabel", 93: "TurbineTitle",
    94: "ManualsHeading", 95: "ClosingAdvice1", 96: "ClosingAdvice2",
    97: "HeadBelow3Message", 98: "MenuTitle", 99: "MenuInstruction",
    100: "ChannelHeading", 101: "LiningStricklerHeading", 102: "LiningStricklerLine1",
    103: "LiningStricklerLine2", 104: "LiningStricklerLine3", 105: "LiningStricklerLine4",
    106: "ChannelLengthQuestion", 107: "SuggestedAreaLabel", 108: "WaterDepthInstruction",
    109: "BottomWidthInstruction", 110: "TopWidthInstruction", 111: "ShapeQuestion",
    112: "BedSlopeLabel", 113: "ChannelDropLabel", 114: "AnyKeyHint",
    115: "DrawingTitle", 116: "TurbineDrawingCaption", 117: "RunnerDrawingCaption",
    118: "SpareRotorPriceLabel", 119: "WetAreaLabel", 120: "MeanVelocityLabel",
    121: "ReferenceIntroduction1", 122: "ReferenceIntroduction2",
    123: "ReferenceIntroduction3", 124: "ReferenceIntroduction4",
}


def text_name(n):
    return NAMES.get(n, f"Unused{n}")


def cpp_items(items):
    """Items of a C++ braced list, one a line, each with its note in a comment aligned as
    clang-format aligns them, so that the header is written formatted."""
    items = [(f"    {item},", note) for item, note in items]
    width = max(len(code) for code, _ in items)
    return "".join(f"{code.ljust(width)}  // {note}\n" for code, note in items)


def cpp_list(name, numbers, comment):
    items = cpp_items((f"Text::{text_name(n)}", f"line {n}") for n in numbers)
    return (f"// {comment}\ninline constexpr std::array<Text, {len(numbers)}> {name}{{\n"
            f"{items}}};\n")


def text_ids_header(table):
    """The names of the lines and the layout lists, for the screens and the text tests."""
    names = "\n".join(f"  {text_name(n)} = {n}," for n in range(1, SLOT_COUNT + 1))
    lists = "\n".join([
        cpp_list("kMenuLabels", MENU_LABELS, "The main menu's labels, each followed by its digit."),
        cpp_list("kZoneTexts", ZONE_TEXTS,
                 "The transmission-line texts followed by the next print zone."),
        cpp_list("kQuestions", QUESTIONS, "The questions: the input adds \"? \"."),
        cpp_list("kLabelsBeforeNumber", LABELS_BEFORE_NUMBER,
                 "The labels a number follows at once."),
        cpp_list("kFollowedByText", FOLLOWED_BY_TEXT, "The texts another text follows at once."),
        cpp_list("kYesNoQuestions", YES_NO_QUESTIONS, "The questions answered by a letter."),
        cpp_list("kPipeStricklerLines", PIPE_K_LINES, "The table of pipe K values."),
        cpp_list("kLiningStricklerLines", LINING_K_LINES, "The table of channel-lining K values."),
        cpp_list("kReferenceIntroduction", REFERENCE_INTRODUCTION,
                 "The reference screen's introduction."),
    ])
    shown = [n for n in range(1, SLOT_COUNT + 1) if table[n].room is not None]
    rooms = cpp_items((f"{{Text::{text_name(n)}, {table[n].room}}}", f"line {n}") for n in shown)
    joined = cpp_items(
        (f"{{Text::{text_name(first)}, Text::{text_name(second)}, {room}}}",
         f"lines {first} and {second}") for (first, second), room in JOINED_LIMITS.items())
    return TEXT_IDS_HEADER.format(count=SLOT_COUNT, names=names, lists=lists,
                                  menu=MENU_LABEL_LENGTH, zone_min=ZONE_TEXT_MIN,
                                  zone_max=ZONE_TEXT_MAX,
                                  caption_separator=CAPTION_HINT_SEPARATOR,
                                  velocity_figures=VELOCITY_FIGURES_LENGTH, shown=len(shown),
                                  rooms=rooms, joined_count=len(JOINED_LIMITS), joined=joined)


TEXT_IDS_HEADER = """\
// The names of the lines of a language block of the text file, and the layout lists the texts
// keep. Written by tools/make_texts.py together with data/txt.txt.
#pragma once

#include <array>

namespace hydro {{

constexpr int kTextSlotCount = {count};

enum class Text : int {{
{names}
}};

constexpr int kMenuLabelLength = {menu};
constexpr int kZoneTextMinLength = {zone_min};
constexpr int kZoneTextMaxLength = {zone_max};
// A drawing caption, this, then the key hint that paper leaves out.
constexpr const char* kCaptionHintSeparator = "{caption_separator}";
// The most the program prints before the advice after a too-fast channel section.
constexpr int kVelocityFiguresMaxLength = {velocity_figures};

// The longest text that fits the place of each line that is shown, in characters.
struct TextRoom {{
  Text line;
  int room;
}};
inline constexpr std::array<TextRoom, {shown}> kTextRooms{{{{
{rooms}}}}};

// Two texts printed one after the other on one row, and the room they share.
struct JoinedTexts {{
  Text first, second;
  int room;
}};
inline constexpr std::array<JoinedTexts, {joined_count}> kJoinedTexts{{{{
{joined}}}}};

{lists}
}}  // namespace hydro
"""


def by_number():
    table = {s.number: s for s in SLOTS}
    every_line = list(range(1, SLOT_COUNT + 1))
    assert sorted(table) == every_line, f"every line 1-{SLOT_COUNT} exactly once"
    return table


def apply_layout(table):
    """Pads the texts that share a place or a length with another."""
    for lang in LANGUAGES:
        t = {n: s.texts[lang] for n, s in table.items()}
        for n in MENU_LABELS:
            t[n] = t[n].ljust(MENU_LABEL_LENGTH)
        for n in ZONE_TEXTS:
            t[n] = t[n].ljust(ZONE_TEXT_MIN)
        first, second = WEIR_INSTRUCTIONS
        t[second] = t[second].ljust(len(t[first]))
        for group in (DIAMETER_LABELS, CHANNEL_INSTRUCTIONS):
            width = max(len(t[n]) for n in group)
            for n in group:
                t[n] = t[n].ljust(width)
        t[WEIR_TITLE] = " " + t[WEIR_TITLE].strip().center(WEIR_UNDERLINE).rstrip()
        words = t[REPORT_TITLE].strip()
        rule = REPORT_RULE_LAST - REPORT_RULE_FIRST + 1
        t[REPORT_TITLE] = " " * (REPORT_RULE_FIRST - 1 + (rule - len(words)) // 2) + words
        for n, s in table.items():
            s.texts[lang] = t[n]


def check(table):
    faults = []
    for lang in LANGUAGES:
        t = {n: s.texts[lang] for n, s in table.items()}

        def fault(n, why):
            faults.append(f"{LANGUAGE_NAMES[lang]} line {n}: {why}: {t[n]!r}")

        for n, s in table.items():
            try:
                t[n].encode("cp437")
            except UnicodeEncodeError as e:
                fault(n, f"not in code page 437 ({e.object[e.start:e.end]!r})")
            if s.room is not None and len(t[n]) > s.room:
                fault(n, f"{len(t[n])} characters, room for {s.room}")
        for n in MENU_LABELS:
            if len(t[n]) != MENU_LABEL_LENGTH:
                fault(n, f"a menu label must be exactly {MENU_LABEL_LENGTH} characters")
        if len(t[LINE_HEADING].rstrip()) > LINE_HEADING_RULE:
            fault(LINE_HEADING,
                  f"visible part longer than its rule of {LINE_HEADING_RULE} asterisks")
        for n in ZONE_TEXTS:
            if not ZONE_TEXT_MIN <= len(t[n]) <= ZONE_TEXT_MAX:
                fault(n, f"a transmission-line text must be {zone_note()}")
        for n in QUESTIONS:
            if t[n] != t[n].rstrip() or t[n].endswith("?"):
                fault(n, "a question ends in its last word, without \"?\" or a blank")
        for n in LABELS_BEFORE_NUMBER:
            if t[n] != t[n].rstrip():
                fault(n, "a label before a number ends in its last visible character")
        for n in FOLLOWED_BY_TEXT:
            if not t[n].endswith(" "):
                fault(n, "a text followed by another text ends with a blank")
        letters = f"({YES_NO_LETTERS[lang]}"
        for n in YES_NO_QUESTIONS:
            if letters + ")" not in t[n]:
                fault(n, f"a yes/no question shows {letters})")
        if lang != "en" and letters not in t[SHAPE_QUESTION]:
            fault(SHAPE_QUESTION, f"the shape question shows {letters}")
        if len(t[PART_LOAD_ROW_START]) != PART_LOAD_ROW_START_LENGTH:
            fault(PART_LOAD_ROW_START, "the part-load row start must be exactly "
                  f"{PART_LOAD_ROW_START_LENGTH} characters")
        for (n, after), limit in JOINED_LIMITS.items():
            if len(t[n]) + len(t[after]) > limit:
                fault(n, f"lines {n} and {after} together exceed {limit} characters")
        first, second = WEIR_INSTRUCTIONS
        if len(t[second]) < len(t[first]):
            fault(second, f"shorter than line {first}")
        upper, lower = DIAMETER_LABELS
        if len(t[upper]) != len(t[lower]):
            fault(lower, f"not as long as line {upper}")
        if len({len(t[n]) for n in CHANNEL_INSTRUCTIONS}) != 1:
            fault(CHANNEL_INSTRUCTIONS[0], f"{listed(CHANNEL_INSTRUCTIONS)} differ in length")
        covered = CHANNEL_INSTRUCTIONS[-1]
        if len(t[SHAPE_QUESTION]) + ANSWER_AFTER_QUESTION < len(t[covered]):
            fault(SHAPE_QUESTION, f"with \"? \" and the letter it does not cover line {covered}")
        if not (t[WEIR_TITLE].startswith(" ") and len(t[WEIR_TITLE]) <= WEIR_UNDERLINE + 1):
            fault(WEIR_TITLE, "the weir title starts with a blank and has at most "
                  f"{WEIR_UNDERLINE + 1} characters")
        words = t[REPORT_TITLE].strip()
        first = len(t[REPORT_TITLE]) - len(t[REPORT_TITLE].lstrip()) + 1
        if first < REPORT_RULE_FIRST or first + len(words) - 1 > REPORT_RULE_LAST:
            fault(REPORT_TITLE, "the title stands outside the report's rule")
        for n in DRAWING_CAPTIONS:
            if t[n].count(CAPTION_HINT_SEPARATOR) != 1 or t[n].startswith(CAPTION_HINT_SEPARATOR):
                fault(n, f"a caption, then \"{CAPTION_HINT_SEPARATOR}\" once, then the key hint")
        for group in (PIPE_K_LINES, LINING_K_LINES):
            starts = {t[n].rindex(". ") for n in group}
            if len(starts) != 1:
                fault(group[0], "the ranges of the K table are not in one column")
    return faults


def encoded_lines(table):
    lines = []
    for lang in LANGUAGES:
        for n in range(1, SLOT_COUNT + 1):
            lines.append(table[n].texts[lang].encode("cp437"))
    return lines


def checksum(lines):
    value = 0
    for line in lines:
        for byte in line:
            value ^= byte
    return value


def listed(numbers):
    """Line numbers as prose: "2, 3 and 4"."""
    *rest, last = [str(n) for n in numbers]
    return f"{', '.join(rest)} and {last}" if rest else last


def markdown_cell(text):
    return text.replace("|", "\\|")


def shown(text):
    """A text as it stands in the guide: quoted, with the blanks at its ends shown as dots."""
    body = text.strip(" ")
    lead = len(text) - len(text.lstrip(" "))
    trail = len(text) - len(text.rstrip(" "))
    return "`" + ("·" * lead + body + "·" * trail).replace("`", "'") + "`"


def guide(table):
    out = []
    out.append("# The text resource file `txt.txt`: translator's guide\n")
    out.append(
        "Every label, question and message of the program that is not a fixed unit or literal "
        "comes from `txt.txt`. The program shows the texts exactly as they stand in the file, "
        f"byte for byte, at fixed places on a screen of {SCREEN_ROWS} rows of {SCREEN_COLUMNS} "
        "columns, so each text must fit the room its place leaves.\n")
    out.append("## The file\n")
    blocks = ", ".join(f"{i * SLOT_COUNT + 1}-{(i + 1) * SLOT_COUNT} {LANGUAGE_NAMES[lang]}"
                       for i, lang in enumerate(LANGUAGES))
    block_lines = ", ".join(
        f"{LANGUAGE_NAMES[lang]} line " + (f"{i * SLOT_COUNT} + *n*" if i else "*n*")
        for i, lang in enumerate(LANGUAGES))
    accents = ", ".join(f"{c} {byte_of(c)}" for c in ACCENTS)
    out.append(
        f"- Three blocks of {SLOT_COUNT} lines, one after the other: lines {blocks}. Line *n* of "
        "every block holds the same meaning; below, \"line *n*\" means line *n* of each block "
        f"({block_lines}).\n"
        f"- Code page 437, one byte per character, lines ended by CR LF. Accents: {accents}. The "
        "code page has no À, È, Ê, Î, Ô, Û, Á, Í, Ó, Ú nor œ: headings that would need an "
        "accented capital are written in small letters instead (the Spanish menu labels, for "
        "one).\n"
        "- The program proves the file unaltered at start-up: every byte of every line, the "
        "unused lines included, enters a checksum that the build carries "
        f"(`{CHECKSUM_HEADER_PATH.as_posix()}`). After any change, even of a blank, run "
        "`python3 tools/make_texts.py`: the wordings live in that script, which checks every "
        "rule of this guide, writes `data/txt.txt` and this guide, and recomputes the "
        "checksum. Do not edit `txt.txt` by hand.\n"
        "- Commas, quotes and blanks are ordinary characters; trailing blanks count and are "
        "often needed (see below).\n"
        "- A few words are not in this file, in the three languages beside the code that says "
        "them: the PDF footer's word for a page (`src/turbine/turbine_report.cpp`), the words "
        "of the figures that no screen labels, on the design sheet and in the other faces "
        "(`src/texts/figure_names.hpp`, `src/texts/figure_words.cpp`), and the messages of "
        "the calculations outside the dialogue (`src/texts/refusal_words.cpp`, "
        "`src/calc/field_faults.cpp`).\n")
    out.append("## Rules that hold for every language\n")
    yes_no = ", ".join(f"({YES_NO_LETTERS[lang]}) in {LANGUAGE_NAMES[lang]}" for lang in LANGUAGES)
    never_shown = [n for n in range(1, SLOT_COUNT + 1) if table[n].room is None]
    weir_underline_last = WEIR_UNDERLINE_COLUMN + WEIR_UNDERLINE - 1
    out.append(
        "- **Questions** end with their last word: the program adds \"? \" and the user's "
        "answer. No question mark and no trailing blank. Every Spanish question opens with ¿ "
        f"(byte {byte_of('¿')}; the program supplies the closing ?), except lines 35 and 36, "
        "which are also labels before a number on result screens and in the report.\n"
        "- **Unit and range**: a question carries its unit in brackets and, where the program "
        "bounds the value, the accepted range after it, exactly as the program checks it: "
        "(m, 5 à 1900), (%, ≤ 20). A value outside the range is asked again without a "
        "message, so the question is its only explanation. The text tests read the bounds from "
        "the program and look for them in the text, so keep the forms \"5 à 1900\", \"5 to "
        "1900\", \"5 a 1900\", \"1 ou 3\", \"≤ 20\". Lines 35, 36 and 47 are also labels "
        "before a number on result screens or in the report, where a range would be wrong: "
        "where the program bounds their answer it asks a line of its own instead, with the "
        f"range (lines {listed(sorted(BOUNDED_TWINS))}). Where a line has no range, its notes "
        "below say why (a bound derived from earlier answers, or one shown just above).\n"
        f"- **Yes/no questions** (lines {', '.join(map(str, YES_NO_QUESTIONS))}) show the "
        f"letters of their language: {yes_no}. The program takes S, s, Y, y, O, o for yes and "
        "N, n for no in every language.\n"
        "- **Labels before a number** end in their last visible character, usually \":\": the "
        "program prints a number with a blank before and after it (\"Net head: 20  M\").\n"
        "- **Texts followed by another text** (lines "
        f"{', '.join(map(str, FOLLOWED_BY_TEXT))}) end with a blank.\n"
        "- **Units**: where the program prints the unit after the value (mm, cm, l/s., "
        "L/Sec., m, m², m/s., %, Kva, AMP, V, W, RPM., EUR) the text must not repeat it; "
        "questions carry their unit in brackets.\n"
        "- **Numbers inside texts** use the decimal point (0.2, 1.5): the user must type them "
        "that way, and line 30 says so once (0,5 is read as 0, or refused and asked again).\n"
        "- **One term per language**: head chute / head / salto (the weir's head over the crest "
        "is charge / head / carga); flow débit / flow / caudal; penstock conduite forcée, "
        "conduite for short / penstock / tubería forzada, tubería for short; runner roue / "
        "runner / rodete; width largeur / width / ancho; the turbine turbine cross-flow / "
        "cross-flow turbine / turbina de flujo cruzado; the plant centrale hydroélectrique / "
        "hydro-electric plant / central hidroeléctrica; wetted area section mouillée / wetted "
        "area / sección mojada.\n"
        "- **One row**: no text may wrap. Where a line is \"alone on its row\" keep it within "
        f"{ROW_ROOM} characters; the room given below is the hard limit.\n"
        f"- **Main menu**: lines {listed(MENU_LABELS)} are exactly {MENU_LABEL_LENGTH} "
        "characters, padded with blanks, so that the choice digits stand in column "
        f"{MENU_LABEL_LENGTH + 1} over the \"Q\" of the QUIT line. They are also screen "
        "headings, so pad with blanks, not dots.\n"
        f"- **Transmission line**: lines {listed(sorted(ZONE_TEXTS))} are {zone_note()} (pad "
        "shorter ones with blanks): the answer or value then stands in column "
        f"{ZONE_ANSWER_COLUMN} on every row.\n"
        f"- **Texts printed over one another**: line {WEIR_INSTRUCTIONS[1]} at least as long as "
        f"line {WEIR_INSTRUCTIONS[0]}; lines {listed(CHANNEL_INSTRUCTIONS)} the same length; "
        f"line {SHAPE_QUESTION} with \"? \" and one letter at least as long as "
        f"{CHANNEL_INSTRUCTIONS[-1]}; lines {listed(DIAMETER_LABELS)} the same length so their "
        "numbers align.\n"
        f"- **Part-load rows**: line {PART_LOAD_ROW_START} exactly {PART_LOAD_ROW_START_LENGTH} "
        "characters (the right half of every row then starts in column "
        f"{PART_LOAD_RIGHT_HALF_COLUMN}); {joined_note(ELECTRIC_POWER_PAIR)}.\n"
        f"- **Rules under titles**: line {WEIR_TITLE} starts with a blank and has at most "
        f"{WEIR_UNDERLINE + 1} characters (its underline covers columns {WEIR_UNDERLINE_COLUMN} "
        f"to {weir_underline_last}); line {REPORT_TITLE} is led by blanks so that its words "
        f"stand centred over the report's rule in columns {REPORT_RULE_FIRST} to "
        f"{REPORT_RULE_LAST}; line {RESULT_HEADING} at most {table[RESULT_HEADING].room}; the "
        f"visible words of line {LINE_HEADING} within {LINE_HEADING_RULE} characters.\n"
        f"- **Drawing captions** (lines {listed(DRAWING_CAPTIONS)}): the caption, "
        f"\"{CAPTION_HINT_SEPARATOR}\" once, then the key hint; the PDF sheet prints what "
        "stands before it.\n"
        f"- **The velocity advice** (line {VELOCITY_ADVICE}) follows figures of up to "
        f"{VELOCITY_FIGURES_LENGTH} characters (\"V = 18.75 m/s > K/30 = 2.66 m/s\"), so it "
        "starts with its colon.\n"
        f"- **Lines shown nowhere** ({', '.join(map(str, never_shown))}) hold a neutral note; "
        f"line {DISCARDED_LINE} is read and thrown away.\n")
    out.append("## Line by line\n")
    out.append(
        "\"Room\" is the longest text that fits its place, in characters. The wordings are "
        "quoted as they stand; where a text begins or ends with blanks they are shown as ·.\n")
    out.append("| Line | Role | Where it is shown | Room | Notes | French | English | Spanish |")
    out.append("|---|---|---|---|---|---|---|---|")
    for n in range(1, SLOT_COUNT + 1):
        s = table[n]
        room = "never shown" if s.room is None else str(s.room)
        cells = [str(n), s.role, s.where, room, s.note] + [shown(s.texts[l]) for l in LANGUAGES]
        out.append("| " + " | ".join(markdown_cell(c) for c in cells) + " |")
    out.append("")
    return "\n".join(out)


CHECKSUM_HEADER = """\
// The XOR of every character of the shipped text file (line ends not counted).
// Written by tools/make_texts.py together with data/txt.txt.
#pragma once

#include "platform/base/numbers.hpp"

namespace hydro {{

constexpr Integer kExpectedTextChecksum = {value};

}}  // namespace hydro
"""


def main():
    table = by_number()
    apply_layout(table)
    faults = check(table)
    if faults:
        print("\n".join(faults), file=sys.stderr)
        return 1
    lines = encoded_lines(table)
    (ROOT / "data").mkdir(exist_ok=True)
    (ROOT / "data" / "txt.txt").write_bytes(b"".join(line + b"\r\n" for line in lines))
    (ROOT / "data" / "TEXTS.md").write_text(guide(table), encoding="utf-8")
    (ROOT / CHECKSUM_HEADER_PATH).write_text(
        CHECKSUM_HEADER.format(value=checksum(lines)), encoding="utf-8")
    ids = ROOT / "src" / "texts" / "text_ids.hpp"
    ids.write_text(text_ids_header(table), encoding="utf-8")
    print(f"{len(lines)} lines written, checksum {checksum(lines)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
