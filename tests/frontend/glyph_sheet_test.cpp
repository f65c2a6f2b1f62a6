// The glyph table built from the packaged console fonts: every character of the code page has
// its own glyph, accents sit on the right letters, box characters join on the right sides
// with single or double strokes. The sheet of all 256 characters is left in the build
// directory (glyph_sheet.png) for a look.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/screen/glyphs.hpp"
#include "platform/screen/png_writer.hpp"
#include "platform/screen/screen.hpp"

namespace hydro {
namespace {

bool ink(const Glyph& g) {
  for (auto row : g)
    if (row) return true;
  return false;
}

bool dot(const Glyph& g, int row, int x) {
  return (g[row] & (0x80 >> x)) != 0;
}

// Separate strokes met along one edge of the cell.
int strokesAlong(const Glyph& g, char edge) {
  int strokes = 0;
  bool previous = false;
  int length = edge == 'T' || edge == 'B' ? 8 : 16;
  for (int i = 0; i < length; ++i) {
    bool here = edge == 'T'   ? dot(g, 0, i)
                : edge == 'B' ? dot(g, 15, i)
                : edge == 'L' ? dot(g, i, 0)
                              : dot(g, i, 7);
    if (here && !previous) ++strokes;
    previous = here;
  }
  return strokes;
}

TEST(GlyphTable, OnlyTheThreeBlanksAreEmpty) {
  std::string wrong;
  for (int b = 0; b < 256; ++b) {
    bool blank = b == 0 || b == ' ' || b == 255;
    if (ink(glyphFor(std::uint8_t(b))) == blank) wrong += " " + std::to_string(b);
  }
  EXPECT_EQ(wrong, "") << "bytes drawn wrongly blank or inked";
}

TEST(GlyphTable, EveryCharacterHasItsOwnGlyph) {
  // A font that lacks a character may offer a look-alike (the single-line box for the double
  // one, the arrow for the solid triangle); the table must not take it.
  std::map<Glyph, int> seen;
  std::string shared;
  for (int b = 1; b < 255; ++b) {
    if (b == ' ') continue;
    auto [it, fresh] = seen.emplace(glyphFor(std::uint8_t(b)), b);
    if (!fresh) shared += " " + std::to_string(it->second) + "=" + std::to_string(b);
  }
  EXPECT_EQ(shared, "");
}

TEST(GlyphTable, AccentedLettersAreTheirLetterWithTheMarkAbove) {
  // byte, base letter, mark: '/' acute (rising to the right), '\' grave, '^', ':', '~'.
  const std::map<int, std::pair<char, char>> letters = {
      {130, {'e', '/'}},  {138, {'e', '\\'}}, {136, {'e', '^'}}, {137, {'e', ':'}},
      {160, {'a', '/'}},  {133, {'a', '\\'}}, {131, {'a', '^'}}, {162, {'o', '/'}},
      {149, {'o', '\\'}}, {147, {'o', '^'}},  {163, {'u', '/'}}, {151, {'u', '\\'}},
      {150, {'u', '^'}},  {129, {'u', ':'}},  {164, {'n', '~'}}};
  for (auto [byte, letter] : letters) {
    SCOPED_TRACE(byte);
    const Glyph& g = glyphFor(std::uint8_t(byte));
    const Glyph& base = glyphFor(std::uint8_t(letter.first));
    int body = 0;
    while (!base[body]) ++body;
    for (int r = body; r < 16; ++r) EXPECT_EQ(g[r], base[r]) << "row " << r;
    int first = 0;
    while (!g[first]) ++first;
    ASSERT_LT(first, body) << "no mark above the letter";
    int last = body - 1;
    while (!g[last]) --last;
    int highest = 0, lowest = 0;  // leftmost dot of the mark's top and bottom rows
    while (!dot(g, first, highest)) ++highest;
    while (!dot(g, last, lowest)) ++lowest;
    if (letter.second == '/') {
      EXPECT_GT(highest, lowest);
    }
    if (letter.second == '\\') {
      EXPECT_LT(highest, lowest);
    }
    if (letter.second == '^') {
      EXPECT_LT(lowest, highest);
    }
    if (letter.second == '~' || letter.second == '^') {
      EXPECT_GE(last, first + 1);
    }
  }
}

TEST(GlyphTable, DegreeAndSuperscriptTwoStayInTheUpperHalf) {
  for (int byte : {248, 253}) {
    const Glyph& g = glyphFor(std::uint8_t(byte));
    EXPECT_TRUE(ink(g));
    for (int r = 8; r < 16; ++r) EXPECT_EQ(g[r], 0) << byte << " row " << r;
  }
  EXPECT_NE(glyphFor(248), glyphFor('o'));
}

TEST(GlyphTable, BoxCharactersJoinWithTheirStrokes) {
  // Strokes leaving the cell at the top, bottom, left and right: 1 single, 2 double.
  const std::map<int, std::string> box = {
      {179, "1100"}, {180, "1110"}, {181, "1120"}, {182, "2210"}, {183, "0210"}, {184, "0120"},
      {185, "2220"}, {186, "2200"}, {187, "0220"}, {188, "2020"}, {189, "2010"}, {190, "1020"},
      {191, "0110"}, {192, "1001"}, {193, "1011"}, {194, "0111"}, {195, "1101"}, {196, "0011"},
      {197, "1111"}, {198, "1102"}, {199, "2201"}, {200, "2002"}, {201, "0202"}, {202, "2022"},
      {203, "0222"}, {204, "2202"}, {205, "0022"}, {206, "2222"}, {207, "1022"}, {208, "2011"},
      {209, "0122"}, {210, "0211"}, {211, "2001"}, {212, "1002"}, {213, "0102"}, {214, "0201"},
      {215, "2211"}, {216, "1122"}, {217, "1010"}, {218, "0101"}};
  for (auto& [byte, strokes] : box) {
    const Glyph& g = glyphFor(std::uint8_t(byte));
    std::string got;
    for (char edge : std::string("TBLR")) got += char('0' + strokesAlong(g, edge));
    EXPECT_EQ(got, strokes) << "byte " << byte;
  }
}

TEST(GlyphTable, SheetOfAllCharacters) {
  Screen screen;
  for (int high = 0; high < 16; ++high) {
    const char* digits = "0123456789ABCDEF";
    screen.putCharacter(2 + high, 2, std::uint8_t(digits[high]), 7);
    screen.putCharacter(2 + high, 3, 'x', 7);
    for (int low = 0; low < 16; ++low)
      screen.putCharacter(2 + high, 6 + 2 * low, std::uint8_t(high * 16 + low), 15);
  }
  const std::string sample =
      "D\x82"
      "bit 20 \xF8"
      "C, 3 m\xFD, ca\xA4"
      "\xA2"
      "n, \x90\x88, \xC9\xCD\xBB \xDA\xC4\xBF \xB0\xB1\xB2\xDB";
  for (std::size_t i = 0; i < sample.size(); ++i)
    screen.putCharacter(20, 2 + int(i), std::uint8_t(sample[i]), 14);
  EXPECT_TRUE(writeScreenPng(screen, std::string(HYDRO_BIN_DIR) + "/glyph_sheet.png"));
}

}  // namespace
}  // namespace hydro
