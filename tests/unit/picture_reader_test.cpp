/*
 * Checks how picture text becomes records in fixed-size stores and what fault a bad text gives. A
 * load writes to two places: the records go into a PictureStore and the counts into the Picture.
 * Slots are numbered from 1 and a count is one past the last record, so the loops here run from 1
 * to below it. The first tests load strings; the later ones load files through a DataFiles
 * directory list, ending with range checks on the shipped pictures.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "pictures/picture_io.hpp"
#include "pictures/picture_limits.hpp"
#include "platform/base/fault.hpp"

namespace hydro {
namespace {

// A small store so that capacities are reached with a few records.
struct SmallPicture : ::testing::Test {
  // Must stay declared before picture, which is built on it, since members are initialised in
  // order of declaration. It has room for 3 lines, 2 circles and 2 arcs.
  PictureStore store{3, 2, 2};
  Picture picture{"T", store};
};

// Joins the fault's text and file so that one comparison checks both; a load that ends normally
// gives "none". An exception of another type passes through and fails the test.
std::string faultOf(Picture& picture, const std::string& text) {
  try {
    loadPictureFromText(picture, text);
  } catch (const RuntimeFault& fault) {
    return std::string(fault.what()) + " / " + fault.file();
  }
  return "none";
}

TEST_F(SmallPicture, ReadsTheThreeKindsOfRecordInFileOrder) {
  // Code 900 takes five numbers, 901 four and 902 six; 903 ends the picture. The kinds are
  // interleaved, yet each fills its own array, so the second 900 lands in lines[2] although a
  // circle came between.
  loadPictureFromText(picture,
                      "900,1,2,3,4,5\n901,10,11,12,13\n900,6,7,8,9,10\n"
                      "902,20,21,22,-90,180,14\n903\n");
  EXPECT_EQ(picture.lineCount, 3);
  EXPECT_EQ(picture.circleCount, 2);
  EXPECT_EQ(picture.arcCount, 2);
  const LineRecord& second = store.lines[2];
  EXPECT_EQ((std::array{second.x1, second.y1, second.x2, second.y2, second.colour}),
            (std::array<Integer, 5>{6, 7, 8, 9, 10}));
  const CircleRecord& c = store.circles[1];
  EXPECT_EQ((std::array{c.x, c.y, c.radius, c.colour}), (std::array<Integer, 4>{10, 11, 12, 13}));
  const ArcRecord& a = store.arcs[1];
  EXPECT_EQ((std::array{a.x, a.y, a.radius, a.startAngle, a.endAngle, a.colour}),
            (std::array<Integer, 6>{20, 21, 22, -90, 180, 14}));
}

TEST_F(SmallPicture, SeparatorsAndLineEndsDoNotMatter) {
  // The same two records, written in different ways; stray numbers between records and
  // anything after the end code are skipped.
  const char* texts[] = {
      "900,1,2,3,4,5,902,6,7,8,9,10,11,903",
      "900 1 2 3 4 5\r\n902 6 7 8 9 10 11\r\n",
      "900\n1\n2,\n3 ,4\n  5 902 6\n7 8 9\n10 11",
      "1\n900,1,2,3,4,5\n2 0 -7\n902,6,7,8,9,10,11\n903\n900,99,99",
      "900, 1, 2, 3, 4, 5,\t902, 6, 7, 8, 9, 10, 11,\n903 901\x1a 900 garbage",
  };
  // The second and third texts have no 903: running out of text between records is a normal end,
  // while inside a record it is a fault.
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    store = PictureStore{3, 2, 2};
    loadPictureFromText(picture, text);
    EXPECT_EQ(picture.lineCount, 2);
    EXPECT_EQ(picture.circleCount, 1);
    EXPECT_EQ(picture.arcCount, 2);
    EXPECT_EQ(store.lines[1].x1, 1);
    EXPECT_EQ(store.lines[1].colour, 5);
    EXPECT_EQ(store.arcs[1].x, 6);
    EXPECT_EQ(store.arcs[1].colour, 11);
  }
}

TEST_F(SmallPicture, ItemsThatAreNotWholeNumbersReadByTheLeadingNumberRule) {
  // Letters read as 0 (a stray code, skipped); fractions go to the nearest whole number,
  // halves to even; a number followed by letters keeps its number.
  loadPictureFromText(picture, "abc 900 7.5 6.5 -2.5 12abc x\n903");
  EXPECT_EQ(picture.lineCount, 2);
  const LineRecord& l = store.lines[1];
  // 7.5 gives 8 and 6.5 gives 6, both to the even neighbour; -2.5 gives -2, 12abc gives 12 and x
  // gives colour 0.
  EXPECT_EQ((std::array{l.x1, l.y1, l.x2, l.y2, l.colour}),
            (std::array<Integer, 5>{8, 6, -2, 12, 0}));
}

TEST_F(SmallPicture, ALoadStartsTheCountsAfreshAndLeavesOlderRecordsBehindThem) {
  loadPictureFromText(picture, "900 1 1 1 1 1 900 2 2 2 2 2 901 3 3 3 3");
  // Writes from slot 1 again without clearing the store, so slot 2 keeps the first load's 2s
  // beyond the new count. The circle count falls back to 1 although this text has no circle.
  loadPictureFromText(picture, "900 9 9 9 9 9");
  EXPECT_EQ(picture.lineCount, 2);
  EXPECT_EQ(picture.circleCount, 1);
  EXPECT_EQ(store.lines[1].x1, 9);
  EXPECT_EQ(store.lines[2].x1, 2);
}

TEST_F(SmallPicture, FaultsNameTheReportAndTheFile) {
  struct Case {
    const char* text;
    const char* fault;
  };
  // The text "902 ... 902 3" is both one arc too many and cut short; the subscript fault wins, so
  // the slot is checked before the record is read to its end. The range -32768 to 32767 applies
  // after rounding: 32767.4 becomes 32767 and -32768.5 becomes -32768, both accepted, while 40000
  // faults even between records.
  const Case cases[] = {
      {"900 1 2 3 4", "Input past end of file / T.vkt"},
      {"900 1 2 3 4 5 901", "Input past end of file / T.vkt"},
      {"902 1 2 3 4 5\n", "Input past end of file / T.vkt"},
      {"", "Input past end of file / T.vkt"},
      {"900 1 1 1 1 1 900 2 2 2 2 2 900 3 3 3 3 3 900 4 4 4 4 4", "Subscript out of range / T.vkt"},
      {"901 1 1 1 1 901 2 2 2 2 901 3 3 3 3", "Subscript out of range / T.vkt"},
      {"902 1 1 1 1 1 1 902 2 2 2 2 2 2 902 3", "Subscript out of range / T.vkt"},
      {"900 1 2 32768 4 5", "Overflow / T.vkt"},
      {"900 1 2 -32769 4 5", "Overflow / T.vkt"},
      {"40000 903", "Overflow / T.vkt"},
      {"900 32767 -32768 32767.4 -32768.5 0 903", "none"},
      {"900 1 2 3 4 5\x1a 900 1", "none"},  // the end-of-file mark ends the file
      {"900 1 1 1 1 1 900 2 2 2 2 2 900 3 3 3 3 3 903 900 4 4 4 4 4", "none"},
      // Bytes no text file holds: not a picture, however its numbers would read.
      {"\x8f\x03\xd1\x7f\x91", "Bad file format / T.vkt"},
      {"900 1 2 3 4 5\n\x01\x02 903", "Bad file format / T.vkt"},
      // Printable text that holds no record: not a picture either; a stray number is skipped.
      {"Zm9vYmFyIGJheiBxdXV4\nqwerty 123 ", "Bad file format / T.vkt"},
      {"7 900 1 2 3 4 5 903", "none"},
      {"903", "none"},
      {"900 1 2 3 4 5 903\x1a\x8f", "none"},  // after the end-of-file mark: not read
      {"900\t1 2 3 4 5\r\n903\r\n", "none"},
  };
  for (const Case& c : cases) {
    store = PictureStore{3, 2, 2};
    EXPECT_EQ(faultOf(picture, c.text), c.fault) << c.text;
  }
}

TEST(PictureFile, AMissingFileStopsTheRunWithFileNotFound) {
  PictureSet pictures;
  DataFiles files({std::filesystem::temp_directory_path().string() + "/no-such-picture-dir"});
  try {
    loadPicture(pictures.canal, files);
    // Without this a load that returned normally would pass, because the checks stand in the
    // handler.
    FAIL() << "no fault";
  } catch (const RuntimeFault& fault) {
    EXPECT_STREQ(fault.what(), "File not found");
    EXPECT_EQ(fault.file(), "canal.vkt");
  }
}

TEST(PictureFile, IsReadFromTheDataDirectoryByItsBaseName) {
  auto dir = std::filesystem::temp_directory_path() / "hydro-picture-reader-test";
  std::filesystem::create_directories(dir);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the load opens it.
  std::ofstream(dir / "DEBit.vkt") << "900 1 2 3 4 5\n901 6 7 8 9\n";
  PictureSet pictures;
  loadPicture(pictures.debit, DataFiles({dir.string()}));
  EXPECT_EQ(pictures.debit.lineCount, 2);
  EXPECT_EQ(pictures.debit.circleCount, 2);
  EXPECT_EQ(pictures.storeA.circles[1].radius, 8);
  std::filesystem::remove_all(dir);
}

TEST(PictureFile, LogoHydrAndDebitShareTheirStore) {
  PictureSet pictures;
  loadPictureFromText(pictures.debit, "900 1 1 1 1 1 900 2 2 2 2 2");
  loadPictureFromText(pictures.logo, "900 7 7 7 7 7");
  // The later load replaced slot 1 but not this count, so the picture now mixes 7s with its own
  // 2s. It has to be loaded again before it is drawn.
  EXPECT_EQ(pictures.debit.lineCount, 3);
  EXPECT_EQ(pictures.logo.lineCount, 2);
  EXPECT_EQ(pictures.storeA.lines[1].x1, 7);  // what DEBit would now draw first
  EXPECT_EQ(pictures.storeA.lines[2].x1, 2);
}

// The shipped files: each loads into its own store, keeps its angles within a turn and its
// colours in the palette.
TEST(ShippedPictures, LoadWithinTheirStoresWithAnglesAndColoursInRange) {
  PictureSet pictures;
  DataFiles files({HYDRO_DATA_DIR});
  Picture* all[] = {&pictures.logo,  &pictures.hydr,  &pictures.domm, &pictures.devers,
                    &pictures.debit, &pictures.canal, &pictures.tup,  &pictures.tu6};
  // Checks follow straight after each load, because pictures that share a store overwrite one
  // another's slots.
  for (Picture* p : all) {
    SCOPED_TRACE(p->baseName);
    ASSERT_NO_THROW(loadPicture(*p, files));
    EXPECT_GT(p->lineCount, 5);
    const PictureStore& s = *p->store;
    for (int i = 1; i < p->lineCount; ++i) {
      EXPECT_GE(s.lines[i].colour, 1);
      EXPECT_LE(s.lines[i].colour, 15);
    }
    for (int i = 1; i < p->circleCount; ++i) EXPECT_LE(s.circles[i].colour, 15);
    for (int i = 1; i < p->arcCount; ++i) {
      const ArcRecord& a = s.arcs[i];
      EXPECT_LE(std::abs(a.startAngle), 359) << "arc " << i;
      EXPECT_LE(std::abs(a.endAngle), 359) << "arc " << i;
      EXPECT_LE(a.colour, 15);
    }
  }
}

TEST(ShippedPictures, TheLogoCarriesTheCheckValueInItsFifthLine) {
  PictureSet pictures;
  loadPicture(pictures.logo, DataFiles({HYDRO_DATA_DIR}));
  ASSERT_GT(pictures.logo.lineCount, kLogoCheckLine);
  EXPECT_EQ(pictures.storeA.lines[kLogoCheckLine].x2, kExpectedLogoValue);
}

// The runner drawing: the one-compartment drawing fills its records exactly and what a
// divided runner adds follows, all inside the strip that stays on screen at full stretch.
TEST(ShippedPictures, TheRunnerDrawingFitsTheStretch) {
  PictureSet pictures;
  loadPicture(pictures.tu6, DataFiles({HYDRO_DATA_DIR}));
  // The count is one past the last record, hence the + 1 here and in the capacity check: a
  // completely full store is still allowed.
  EXPECT_GT(pictures.tu6.lineCount, kOneCompartmentLines + 1);
  EXPECT_LE(pictures.tu6.lineCount, kStoreFCapacity.lines + 1);
  const PictureStore& s = pictures.storeF;
  auto inStrip = [](int x, int y) { return x >= 176 && x <= 463 && y >= 16 && y <= 431; };
  for (int i = 1; i < pictures.tu6.lineCount; ++i) {
    const LineRecord& l = s.lines[i];
    EXPECT_TRUE(inStrip(l.x1, l.y1) && inStrip(l.x2, l.y2)) << "line " << i;
  }
  for (int i = 1; i < pictures.tu6.circleCount; ++i) {
    const CircleRecord& c = s.circles[i];
    EXPECT_TRUE(inStrip(c.x - c.radius, c.y - c.radius) && inStrip(c.x + c.radius, c.y + c.radius));
  }
  for (int i = 1; i < pictures.tu6.arcCount; ++i) {
    const ArcRecord& a = s.arcs[i];
    // Tests the box round the whole circle, which is stricter than a partial arc needs.
    EXPECT_TRUE(inStrip(a.x - a.radius, a.y - a.radius) && inStrip(a.x + a.radius, a.y + a.radius));
  }
}

}  // namespace
}  // namespace hydro
