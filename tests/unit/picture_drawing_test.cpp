/*
 * Draws pictures from their text records onto an in-memory screen and checks single pixels, text
 * cells or whole pixel buffers. The Drawing fixture joins a frontend without keys, a screen, a
 * console and one small picture; ShippedPicture adds the real data files. The first tests load
 * records from strings and fix the drawing order, the clearing rules, the arc angles and the
 * widening of the runner. The last ones load the shipped pictures and check that the areas where
 * texts go stay free of drawing. That check has to run before the sample texts are printed,
 * because text lights pixels as well.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pictures/picture_io.hpp"
#include "pictures/picture_limits.hpp"
#include "platform/base/fault.hpp"
#include "platform/frontend.hpp"
#include "platform/screen/png_writer.hpp"

namespace hydro {
namespace {

// Drawing needs a screen and a console, never a key.
class SilentFrontend : public Frontend {
 public:
  void present(const Screen&) override {}
  std::optional<Key> waitKey(std::optional<Seconds>, bool) override { return std::nullopt; }
  Seconds now() override { return 0; }
};

// The order of the members matters: console is built on frontend and screen, and picture on store,
// so those must be declared first.
struct Drawing : ::testing::Test {
  SilentFrontend frontend;
  Screen screen;
  Console console{frontend, screen};
  PictureStore store{160, 8, 8};
  Picture picture{"T", store};

  int at(int x, int y) const { return screen.pixel(x, y); }
  // Printed characters count too, since they light pixels like a drawing does.
  int litPixels() const {
    int n = 0;
    for (auto p : screen.pixels()) n += p != 0;
    return n;
  }
  // Loading stays outside the try, so a fault while reading the records fails the test instead of
  // passing for a drawing fault.
  std::string faultOf(const std::string& text) {
    loadPictureFromText(picture, text);
    try {
      drawPicture(picture, console);
    } catch (const RuntimeFault& fault) {
      return fault.what();
    }
    return "none";
  }
};

// The records come in reverse, arc, circle, line, so the colours show that the kind of shape
// decides the order and not the place in the text. The arc ends at 170 degrees and so leaves the
// crossing at 180 degrees, (100, 100), to the circle.
TEST_F(Drawing, LinesThenCirclesThenArcsEachInItsOwnColour) {
  loadPictureFromText(picture,
                      "902 150 100 50 10 170 14\n"  // most of the upper half, drawn last
                      "901 150 100 50 4\n"
                      "900 90 100 210 100 2\n");
  drawPicture(picture, console);
  EXPECT_EQ(at(120, 100), 2);  // the line
  EXPECT_EQ(at(100, 100), 4);  // where the circle crosses the line, the circle lies on top
  EXPECT_EQ(at(150, 150), 4);  // lower half: circle only
  EXPECT_EQ(at(150, 50), 14);  // upper half: the arc lies on top of the circle
}

TEST_F(Drawing, ClearsTheScreenFirstExceptForTheWeirMeasurementAndTheLogo) {
  struct Case {
    const char* name;
    bool keepsText;
  };
  for (Case c : {Case{"T", false}, Case{"DEBit", true}, Case{"LOGO", true}}) {
    SCOPED_TRACE(c.name);
    console.clear();
    console.locate(10, 10);
    console.colour(Colour::Cyan);
    console.print("X");
    // With nothing to draw, the X is the only possible source of lit pixels, so litPixels tells
    // whether the screen was cleared.
    Picture unloaded(c.name, store);  // counts 0: nothing to draw
    drawPicture(unloaded, console);
    EXPECT_EQ(screen.cell(10, 10).character, c.keepsText ? 'X' : ' ');
    EXPECT_EQ(litPixels() > 0, c.keepsText);
    // Cyan is 3: drawing must leave the current text colour alone, whether or not it clears. The
    // cursor is checked only where the screen is kept.
    EXPECT_EQ(console.colour(), 3);
    if (c.keepsText) {
      EXPECT_EQ(console.row(), 10);
      EXPECT_EQ(console.column(), 11);
    }
  }
}

// Angles are in degrees, and a start greater than the end passes through 0: "270 90" covers the
// right half. A minus sign does not turn the arc the other way; the angle counts by its size and a
// radius is drawn to that end. So "-90 180" runs from 90 to 180 with a line from the centre up to
// the top. In "0 -270" only the lower end gets a radius, as 0 carries no sign.
TEST_F(Drawing, ArcsRunCounterClockwiseFromZeroPointingRight) {
  // Centre (320, 240), radius 40: top (320, 200), bottom (320, 280), right (360, 240),
  // left (280, 240); (320, 220) and (320, 260) lie on the radii up and down.
  struct Case {
    const char* angles;
    std::vector<std::pair<int, int>> lit, dark;
  };
  const Case cases[] = {
      {"0 180", {{320, 200}, {360, 240}, {280, 240}}, {{320, 280}}},
      {"180 0", {{320, 280}, {360, 240}, {280, 240}}, {{320, 200}}},
      {"270 90", {{360, 240}, {320, 200}, {320, 280}}, {{280, 240}}},
      {"90 180", {{320, 200}, {280, 240}}, {{320, 220}, {360, 240}, {320, 280}}},
      {"-90 180", {{320, 200}, {280, 240}, {320, 220}, {320, 239}}, {{360, 240}, {320, 280}}},
      {"0 -270", {{360, 240}, {320, 200}, {280, 240}, {320, 280}, {320, 260}}, {{340, 240}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angles);
    loadPictureFromText(picture, std::string("902 320 240 40 ") + c.angles + " 12");
    // The picture is named T, so each drawing clears the screen and the dark points cannot be lit
    // by the case before.
    drawPicture(picture, console);
    for (auto [x, y] : c.lit) EXPECT_EQ(at(x, y), 12) << x << "," << y;
    for (auto [x, y] : c.dark) EXPECT_EQ(at(x, y), 0) << x << "," << y;
  }
}

// The limit holds for the size of the angle, whatever its sign, and for both ends. In the last
// case the first arc is valid, so the fault comes from a later record.
TEST_F(Drawing, AnArcAngleOfAFullTurnOrMoreStopsTheRun) {
  EXPECT_EQ(faultOf("902 320 240 40 359 -359 12"), "none");
  EXPECT_EQ(faultOf("902 320 240 40 360 90 12"), "Illegal function call");
  EXPECT_EQ(faultOf("902 320 240 40 0 -360 12"), "Illegal function call");
  EXPECT_EQ(faultOf("902 320 240 40 0 90 12 902 1 1 1 0 720 1"), "Illegal function call");
}

// A small runner: a line across the band, lines at both band edges and just outside them,
// circles left of, in, at the edges of and right of the band, and two arcs.
const char* kRunner =
    "900 300 100 340 100 15\n"
    "900 312 120 312 140 15  900 328 120 328 140 15\n"
    "900 311 150 329 150 15\n"
    "901 300 200 5 14  901 320 200 5 14  901 340 200 5 14\n"
    "901 312 230 4 13  901 328 230 4 13  901 311 230 4 13\n"
    "902 300 260 10 0 180 11  902 340 260 10 180 0 11\n";

// The same drawing with the left side moved by -shift and the right side by +shift.
void drawRunnerMovedBy(Screen& s, int shift) {
  // Each end of a line moves by its own x: this one widens by shift on both sides, while the lines
  // at 312 and 328, the band's edges, stay. One pixel outside, 311 and 329 already move. A circle
  // or arc moves whole with its centre.
  s.drawLine(300 - shift, 100, 340 + shift, 100, 15);
  s.drawLine(312, 120, 312, 140, 15);
  s.drawLine(328, 120, 328, 140, 15);
  s.drawLine(311 - shift, 150, 329 + shift, 150, 15);
  s.drawCircle(300 - shift, 200, 5, 14);
  s.drawCircle(320, 200, 5, 14);
  s.drawCircle(340 + shift, 200, 5, 14);
  s.drawCircle(312, 230, 4, 13);
  s.drawCircle(328, 230, 4, 13);
  s.drawCircle(311 - shift, 230, 4, 13);
  // drawArc takes radians. The degree factor is a single widened for the product and then
  // narrowed, since the result is compared pixel by pixel.
  const float halfTurn = float(180 * double(0.017453294f));
  s.drawArc(300 - shift, 260, 10, 0, halfTurn, 11);
  s.drawArc(340 + shift, 260, 10, halfTurn, 0, 11);
}

// A shift of .175 pixel per mm beyond 60, rounded down, fits these cases: 65 gives .875 and so 0,
// 66 gives 1.05 and so 1, 50 gives -1.75 and so -2, 1066 gives 176.05 and so 176. Rounding toward
// zero would make the 50 mm case -1.
TEST_F(Drawing, TheRunnerWidensFromItsMiddleBandByTheRunnerLength) {
  struct Case {
    Integer runnerLengthMm;
    int shift;
  };
  const Case cases[] = {{60, 0}, {65, 0}, {66, 1}, {50, -2}, {696, 111}, {1066, 176}};
  // Loaded once for all lengths: drawing must not change the stored coordinates, or the shifts
  // would add up from case to case.
  loadPictureFromText(picture, kRunner);
  for (Case c : cases) {
    SCOPED_TRACE(c.runnerLengthMm);
    drawStretchedTurbine(picture, c.runnerLengthMm, 2, console);
    Screen expected;
    drawRunnerMovedBy(expected, c.shift);
    EXPECT_TRUE(screen.pixels() == expected.pixels());
  }
}

// The loop over the lengths above depends on this too, as it draws on one screen and compares with
// a fresh one.
TEST_F(Drawing, TheRunnerDrawingClearsTheScreenFirst) {
  console.locate(5, 5);
  console.print("X");
  loadPictureFromText(picture, kRunner);
  drawStretchedTurbine(picture, 60, 1, console);
  EXPECT_EQ(screen.cell(5, 5).character, ' ');
}

TEST_F(Drawing, AOneCompartmentRunnerStopsAfterItsLastLine) {
  std::string text;
  // Starts at 1, so it writes one line fewer than kOneCompartmentLines; the line at y 50 is then
  // exactly the last one a single compartment draws.
  for (int i = 1; i < kOneCompartmentLines; ++i) text += "900 10 10 20 10 7\n";
  text += "900 10 50 20 50 7\n";                     // the last line of one compartment
  text += "900 10 90 20 90 7\n900 10 95 20 95 7\n";  // what a divided runner adds
  loadPictureFromText(picture, text);
  // At 60 mm the shift is 0, so the lines keep their x from 10 to 20 and can be probed at 15.
  drawStretchedTurbine(picture, 60, 1, console);
  EXPECT_EQ(at(15, 50), 7);
  EXPECT_EQ(at(15, 90), 0);
  EXPECT_EQ(at(15, 95), 0);
  drawStretchedTurbine(picture, 60, 2, console);
  EXPECT_EQ(at(15, 90), 7);
  EXPECT_EQ(at(15, 95), 7);
}

// The order is read first, clear second: if the file cannot be read, the text already on the
// screen survives.
TEST(Logo, AMissingFileStopsTheRunBeforeTheScreenIsCleared) {
  SilentFrontend frontend;
  Screen screen;
  Console console(frontend, screen);
  console.print("X");
  PictureSet pictures;
  DataFiles nowhere({std::filesystem::temp_directory_path().string() + "/no-such-logo-dir"});
  EXPECT_THROW(showLogo(pictures, nowhere, console), RuntimeFault);
  EXPECT_EQ(screen.cell(1, 1).character, 'X');
}

TEST(Logo, IsReadClearedOverAndDrawn) {
  auto dir = std::filesystem::temp_directory_path() / "hydro-logo-test";
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the record is on disk before
  // showLogo reads it.
  std::ofstream(dir / "LOGO.vkt") << "900 100 100 200 100 9\n";
  SilentFrontend frontend;
  Screen screen;
  Console console(frontend, screen);
  console.print("X");
  PictureSet pictures;
  showLogo(pictures, DataFiles({dir.string()}), console);
  EXPECT_EQ(screen.cell(1, 1).character, ' ');
  EXPECT_EQ(screen.pixel(150, 100), 9);
  // The one record in the file leaves lineCount at 2, so the field is not simply the number of
  // lines drawn.
  EXPECT_EQ(pictures.logo.lineCount, 2);
  std::filesystem::remove_all(dir);
}

// ---- The shipped pictures and the texts the screens print over them --------------------

struct Box {
  // Pixel corners, both included: the full width is 0 to 639.
  int x0, y0, x1, y1;
};
// Rows and columns count from 1, as console.locate takes them; colour is the number of a Colour.
struct Text {
  int row, column, colour;
  std::string text;
};
// Only freeBoxes is tested. Nothing compares texts with the boxes, so a text that moves needs its
// box changed by hand.
struct Layout {
  std::string name;
  std::vector<Box> freeBoxes;  // where the screens print: no drawing there
  std::vector<Text> texts;     // what they print, for the preview images
};

// Names must match a baseName exactly, case included. The French word is split after \x87 because
// a hex escape runs on through the following hex digits and would swallow the "a".
std::vector<Layout> layouts() {
  // A character cell is 8 by 16 pixels: column 15 starts at x = 14 x 8 = 112, and row 28 covers y
  // = 27 x 16 = 432 to 447.
  const Box row1Title{112, 0, 639, 15}, row28Caption{72, 432, 639, 447};
  return {
      {"LOGO",
       {{0, 0, 639, 79}, {24, 256, 271, 287}, {0, 384, 639, 479}},
       {{3, 3, 1, "Version:01.01.2024"},
        {3, 28, 15, "Example Hydro Works (EHW)"},
        {4, 21, 15, "www.example.org"},
        {5, 23, 15, "Small hydro turbines"},
        {17, 4, 2, "USER:"},
        {18, 4, 2, "DEMO USER"},
        {25, 22, 15, "00000 Exampletown, Country"},
        {26, 22, 15, "Tel. +00 000 000 000"},
        {27, 22, 15, "Fax +00 000 000 001"},
        {28, 22, 15, "info@example.org"},
        {28, 65, 12, " LOADING KVO "},
        {29, 5, 12,
         std::string("Language: F = fran\x87"
                     "ais, E = English, S = espa\xA4ol") +
             "? E"}}},
      {"HYDR",
       {{8, 16, 639, 31}, {512, 32, 615, 47}},
       {{2, 4, 15, "Design aid for small hydro-electric plants"}, {3, 65, 12, " LOADING KVO "}}},
      {"DOMM",
       {{304, 0, 639, 15}, {88, 0, 95, 15}, {512, 16, 615, 31}},
       {{1, 39, 15, "Press any key to continue"}, {2, 65, 12, " LOADING KVO "}}},
      {"DEVERS",
       {{0, 0, 639, 207}, {344, 256, 415, 271}, {552, 320, 559, 335}, {120, 336, 191, 351}},
       {{1, 8, 2, " WEIR FLOW MEASUREMENT"},
        {2, 8, 2, " ______________________"},
        {4, 1, 15, "A thin-plate weir gives the stream flow from two readings, L and H."},
        {6, 1, 15, "The crest must be level and sharp-edged, and the water must fall"},
        {7, 1, 15, "clear of the weir plate, with air under the falling sheet."},
        {9, 1, 15, "Read the head H over the crest on a staff gauge set at least 4 x H"},
        {10, 1, 15, "upstream of the weir, where the water surface is still level."},
        {12, 1, 15, "The crest must stand at least 2 x H above the bed of the stream."},
        {13, 1, 15,
         "Crest length L 0.2 to 15 m, head H 0.05 to 0.5 m; decimal point: 0.5, not 0,5."},
        {22, 16, 15, "Min 2 x H"},
        {17, 44, 15, "Min 4 x H"},
        {21, 70, 15, "H"}}},
      {"DEBit",
       {{8, 16, 639, 31}, {168, 240, 255, 255}, {280, 256, 367, 271}, {88, 432, 639, 447}},
       {{2, 2, 14, "Type the head H read over the crest in m (0.05 to 0.5)"},
        {16, 22, 15, "L? 1.25"},
        {17, 36, 15, "H? .125"},
        {28, 12, 15, "Flow over the weir Q = 2208 l/s"}}},
      {"canal",
       {{0, 0, 639, 175},
        {312, 176, 383, 191},
        {448, 240, 551, 255},
        {264, 256, 351, 271},
        {440, 352, 527, 367},
        {280, 432, 367, 447}},
       {{16, 57, 15, "Q: 300 L/Sec."},
        {12, 40, 15, "L: 1000 m"},
        {1, 1, 14, "HEADRACE CHANNEL SIZING"},
        {3, 2, 2, "Suggested wetted area + - .37 m\xFD   ? .375 m\xFD"},
        {5, 2, 15, "Type the width B at the water surface in m (0.2 to 2.8, at least b)"},
        {23, 56, 15, " .5 m"},
        {28, 36, 15, " .5 m"},
        {17, 34, 15, "B? 1.25"}}},
      {"tup",
       {row1Title, row28Caption},
       {{1, 15, 15, "Cross-flow turbine T3-34/199-96-H-PDT-DH    "},
        {28, 10, 15, "General arrangement of the turbine - press any key"}}},
  };
}

void printTexts(Console& console, const std::vector<Text>& texts) {
  for (const Text& t : texts) {
    console.locate(t.row, t.column);
    console.colour(static_cast<Colour>(t.colour));
    console.print(t.text);
  }
}

// Preview images of every shipped picture, bare and with its texts, when the environment
// names a directory for them (HYDRO_PICTURE_PNG_DIR).
void preview(const Screen& screen, const std::string& name) {
  // Without the variable nothing is written, and the tests check the same things.
  const char* dir = std::getenv("HYDRO_PICTURE_PNG_DIR");
  if (!dir) return;
  std::filesystem::create_directories(dir);
  // A failed ASSERT leaves only this function; the calling test is marked as failed but goes on.
  ASSERT_TRUE(writeScreenPng(screen, std::string(dir) + "/" + name + ".png"));
}

// Returns the first lit pixel of each box that has one, so an empty list means that all the boxes
// are free and a failure names the places.
std::vector<std::string> drawingIn(const Screen& screen, const std::vector<Box>& boxes) {
  std::vector<std::string> found;
  for (const Box& b : boxes)
    for (int y = b.y0; y <= b.y1; ++y)
      for (int x = b.x0; x <= b.x1; ++x)
        if (screen.pixel(x, y) != 0) {
          found.push_back(std::to_string(x) + "," + std::to_string(y));
          // Setting both counters to their last values ends both loops, as break would leave only
          // the inner one.
          y = b.y1, x = b.x1;  // one report per box
        }
  return found;
}

struct ShippedPicture : Drawing {
  PictureSet pictures;
  DataFiles files{{HYDRO_DATA_DIR}};
  Picture& named(const std::string& name) {
    for (Picture* p : {&pictures.logo, &pictures.hydr, &pictures.domm, &pictures.devers,
                       &pictures.debit, &pictures.canal, &pictures.tup, &pictures.tu6})
      if (p->baseName == name) return *p;
    // A layout name without a picture ends the test with an exception instead of being skipped.
    throw std::runtime_error("no picture " + name);
  }
};

TEST_F(ShippedPicture, LeaveRoomWhereTheScreensPrint) {
  for (const Layout& layout : layouts()) {
    SCOPED_TRACE(layout.name);
    Picture& p = named(layout.name);
    loadPicture(p, files);
    // Needed because LOGO and DEBit do not clear the screen themselves: the texts printed for
    // DEVERS would otherwise still be there when the boxes of DEBit are checked.
    console.clear();
    drawPicture(p, console);
    // An empty screen would leave all the boxes free, so the picture must first prove that it drew
    // something.
    EXPECT_GT(litPixels(), 500);
    EXPECT_EQ(drawingIn(screen, layout.freeBoxes), std::vector<std::string>{});
    preview(screen, layout.name);
    printTexts(console, layout.texts);
    preview(screen, layout.name + "-texts");
  }
}

// The lengths lie on both sides of 60 mm, where nothing shifts, so the runner is tested narrowed
// as well as widened. The boxes span the full width of row 1 and of rows 28 to 30.
TEST_F(ShippedPicture, TheRunnerLeavesItsTitleAndCaptionRowsFreeAtEveryLength) {
  struct Case {
    Integer runnerLengthMm, compartments;
  };
  Picture& tu6 = named("TU6");
  loadPicture(tu6, files);
  for (Case c : {Case{30, 1}, Case{60, 1}, Case{90, 1}, Case{696, 3}, Case{1066, 3}}) {
    SCOPED_TRACE(c.runnerLengthMm);
    drawStretchedTurbine(tu6, c.runnerLengthMm, c.compartments, console);
    EXPECT_EQ(drawingIn(screen, {{0, 0, 639, 15}, {0, 432, 639, 479}}), std::vector<std::string>{});
    std::string name = "TU6-" + std::to_string(c.runnerLengthMm);
    preview(screen, name);
    printTexts(console, {{1, 15, 15, "Cross-flow turbine T3-34/199-96-H-PDT-DH    "},
                         {28, 10, 15, "Runner and casing, dimensions in mm - press any key"}});
    console.colour(Colour::Cyan);
    // Each pair is a row and the amount added to the runner length there: a 30 mm runner shows
    // 550, 122 and 72. They appear only in the preview, after the free rows were checked.
    for (auto [row, value] : {std::pair{4, 520}, {19, 92}, {25, 42}}) {
      console.locate(row, 39);
      console.print(Single(c.runnerLengthMm + value));
    }
    preview(screen, name + "-texts");
  }
}

}  // namespace
}  // namespace hydro
