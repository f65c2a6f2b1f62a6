// Wherever a question is asked again at its place on a drawing, or the accepted value is
// printed over the answer, nothing of the earlier answer stays: the screen shows exactly the
// value that was used. The wet section shown beside the estimate keeps its unit on its row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/cp437.hpp"
#include "support/dialogue.hpp"

namespace hydro::test {
namespace {

const std::string kToWeir = std::string(kToMenuEnglish) + "1\nx";  // the key ends the explanation
// K 40, 300 L/s, 100 m: the drawing, with the depth question at row 23, column 56.
const std::string kToChannel = std::string(kToMenuEnglish) + "2\n40\n300\n100\n";

// The row from the column on ("" when the row is shorter).
std::string fromColumn(const Wait& w, int row, int column) {
  const std::string& text = w.row(row);
  return text.size() < std::size_t(column) ? "" : text.substr(std::size_t(column - 1));
}

TEST(AnswerRemnants, TheRowShowsOnlyTheLatestQuestionAnswerOrValue) {
  struct Case {
    const char* what;
    std::string keys;
    int row, column;
    std::string shown;  // at the last wait, from the column to the end of the row
  };
  const std::vector<Case> cases = {
      {"weir L asked again", kToWeir + "0.15\n", 16, 22, "L?"},
      {"weir L taken after a refusal", kToWeir + "0.15\n2\n", 16, 22, "L? 2"},
      {"weir H asked again", kToWeir + "2\n33333\n", 17, 36, "H?"},
      {"weir H taken after a refusal", kToWeir + "2\n33333\n0.3\n", 17, 36, "H? 0.3"},
      {"channel H asked again", kToChannel + "1.55\n", 23, 56, "H?"},
      {"channel H shown over a longer answer", kToChannel + "0.50\n", 23, 56, " .5 m"},
      {"channel b asked again", kToChannel + "0.5\n2.05\n", 28, 36, "b?"},
      {"channel b shown over a longer answer", kToChannel + "0.5\n0.300\n", 28, 36, " .3 m"},
      {"channel B asked again", kToChannel + "0.5\n0.3\n3.5\n", 17, 34, "B?"},
      {"channel B shown over a longer answer", kToChannel + "0.5\n0.3\n2.70\n", 17, 34, " 2.7 m"},
      // B below b: b is asked again over its value.
      {"channel b asked again over its value", kToChannel + "0.5\n1.5\n1\n", 28, 36, "b?"},
      // K 30: the section is too fast, and H is asked again over its value.
      {"channel H asked again over its value",
       std::string(kToMenuEnglish) + "2\n30\n300\n100\n.3\n.5\n1\n", 23, 56, "H?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DialogueResult r = runDialogue(c.keys);
    ASSERT_FALSE(r.waits.empty());
    EXPECT_EQ(fromColumn(r.last(), c.row, c.column), c.shown) << r.last().text();
  }
}

TEST(AnswerRemnants, TheShapeQuestionAskedAgainShowsNoEarlierAnswer) {
  DialogueResult r = runDialogue(std::string(kToMenuFrench) + "2\n40\n300\n100\n.5\n.5\n1\nxyz\n");
  ASSERT_FALSE(r.waits.empty());
  EXPECT_EQ(r.last().kind, "line");
  EXPECT_TRUE(r.last().row(5).ends_with("?")) << r.last().row(5);
}

// The wet section at row 3: " ? ", the value and "m²" stay on row 3 for every value the
// accepted dimensions can give, the largest, the smallest and the longest to print.
TEST(WetSectionRow, TheValueAndItsUnitStayOnRowThree) {
  struct Case {
    const char* what;
    std::string data, section;  // K, flow, length; H, b, B
    std::string value;
  };
  const std::vector<Case> cases = {
      {"three decimals above 1", "40\n300\n100\n", "1.45\n.3\n2.7\n", " 2.175 "},
      {"the largest", "40\n300\n100\n", "1.5\n2\n2.8\n", " 3.6 "},
      {"the smallest", "80\n50\n100\n", ".2\n.2\n.2\n", " .04 "},
      {"seven digits above 1", "40\n300\n100\n", "1.45\n.3\n2.7123457\n", " 2.183951 "},
      {"the longest to print", "80\n50\n100\n", ".2\n.2\n.2000001\n", " 4.000001E-02 "},
  };
  for (const char* language : {kToMenuFrench, kToMenuSpanish}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(language, 1) + ": " + c.what);
      DialogueResult r = runDialogue(std::string(language) + "2\n" + c.data + c.section);
      ASSERT_FALSE(r.waits.empty());
      const Wait& shape = r.last();  // the shape question, with the section shown
      EXPECT_EQ(shape.kind, "line");
      const std::string& row = shape.row(3);
      EXPECT_TRUE(row.ends_with(" ? " + c.value + "m\xC2\xB2")) << row;
      EXPECT_LE(utf8ToCp437(row).size(), 80u) << row;
      EXPECT_EQ(shape.row(4), "") << "nothing spills onto row 4";
    }
  }
  // With the English texts no shape question comes: after the results row 4 stays empty.
  DialogueResult r =
      runDialogue(std::string(kToMenuEnglish) + "2\n" + cases[0].data + cases[0].section);
  ASSERT_FALSE(r.waits.empty());
  EXPECT_EQ(r.last().kind, "key");
  EXPECT_EQ(r.last().row(4), "");
}

}  // namespace
}  // namespace hydro::test
