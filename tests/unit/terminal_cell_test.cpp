/*
 * Checks how a cell of the 640 by 480 pixel screen, 8 pixels wide and 16 high, becomes one
 * terminal character with a colour. Each test draws on a fresh Screen and reads cells back through
 * terminalCell, whose row and column count from 1. Lit pixels turn into a braille glyph, while a
 * printed character takes the place of the drawing under it.
 */
#include "platform/terminal/terminal_cell.hpp"

#include <gtest/gtest.h>

namespace hydro {
namespace {

// Pixel (x, y) inside the cell at row 2, column 3.
void lightInCell(Screen& s, int x, int y, int colour) {
  // Row 2 starts at pixel (2 - 1) x 16 = 16 and column 3 at (3 - 1) x 8 = 16.
  s.setPixel(16 + x, 16 + y, colour);
}

TEST(TerminalCell, EachDotStandsForItsFourByFourBlock) {
  struct Case {
    int x, y;
    char32_t glyph;
  };
  // Dots 1-2-3-7 down the left column, 4-5-6-8 down the right one.
  const Case cases[] = {{0, 0, 0x2801},  {3, 3, 0x2801}, {0, 4, 0x2802}, {2, 9, 0x2804},
                        {1, 12, 0x2840}, {4, 0, 0x2808}, {7, 7, 0x2810}, {5, 11, 0x2820},
                        {4, 15, 0x2880}, {7, 15, 0x2880}};
  // For example, pixel (2, 9) lies in the left column and in block row 9 / 4 = 2, the third, so it
  // lights dot 3, bit 04. The neighbouring cells must stay blank.
  for (const Case& c : cases) {
    Screen s;
    lightInCell(s, c.x, c.y, 14);
    EXPECT_EQ(terminalCell(s, 2, 3), (TerminalCell{c.glyph, 14})) << c.x << "," << c.y;
    EXPECT_EQ(terminalCell(s, 2, 2).glyph, U' ');
    EXPECT_EQ(terminalCell(s, 2, 4).glyph, U' ');
  }
}

TEST(TerminalCell, LinesThroughTheCellLightEveryDotTheyCross) {
  Screen across;
  // Pixel row 5 of the cell falls in the second block row, so dots 2 and 5 light up.
  across.drawLine(0, 16 + 5, 639, 16 + 5, 10);
  EXPECT_EQ(terminalCell(across, 2, 3), (TerminalCell{0x2800 + 0x02 + 0x10, 10}));
  Screen down;
  down.drawLine(16 + 6, 0, 16 + 6, 479, 10);
  EXPECT_EQ(terminalCell(down, 2, 3), (TerminalCell{0x2800 + 0x08 + 0x10 + 0x20 + 0x80, 10}));
  EXPECT_EQ(terminalCell(down, 30, 3), terminalCell(down, 2, 3));
}

TEST(TerminalCell, TheColourIsTheOneMostLitPixelsCarry) {
  Screen s;
  for (int x = 0; x < 3; ++x) lightInCell(s, x, 0, 4);
  for (int x = 0; x < 5; ++x) lightInCell(s, x, 8, 9);
  EXPECT_EQ(terminalCell(s, 2, 3).colour, 9);

  // With two pixels each, colour 3 wins over 12.
  Screen tie;
  for (int x = 0; x < 2; ++x) lightInCell(tie, x, 0, 12);
  for (int x = 0; x < 2; ++x) lightInCell(tie, x, 8, 3);
  EXPECT_EQ(terminalCell(tie, 2, 3).colour, 3);
}

TEST(TerminalCell, APrintedCharacterShowsInsteadOfTheDrawing) {
  Screen s;
  s.drawLine(0, 0, 639, 479, 14);
  s.putCharacter(1, 1, 248, 11);  // the degree sign
  EXPECT_EQ(terminalCell(s, 1, 1), (TerminalCell{U'\u00B0', 11}));
  s.putCharacter(1, 2, 130, 2);
  EXPECT_EQ(terminalCell(s, 1, 2), (TerminalCell{U'\u00E9', 2}));
}

TEST(TerminalCell, APrintedBlankErasesTheDrawingUntilSomethingIsDrawnAgain) {
  Screen s;
  lightInCell(s, 1, 1, 14);
  s.putCharacter(2, 3, ' ', 15);
  EXPECT_EQ(terminalCell(s, 2, 3).glyph, U' ');
  lightInCell(s, 6, 14, 5);
  // Only dot 8 shows; had the blank merely covered the first pixel, its dot 1 would return and
  // give 2881.
  EXPECT_EQ(terminalCell(s, 2, 3), (TerminalCell{0x2880, 5}));
}

TEST(TerminalCell, AnEmptyCellIsABlank) {
  Screen s;
  EXPECT_EQ(terminalCell(s, 30, 80).glyph, U' ');
  // The screen's last pixel is (7, 15) of the last cell, hence dot 8.
  s.setPixel(639, 479, 7);
  EXPECT_EQ(terminalCell(s, 30, 80), (TerminalCell{0x2880, 7}));
}

}  // namespace
}  // namespace hydro
