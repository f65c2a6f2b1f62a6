// The penstock page of a design sheet: the pipe's surge as a table, in the run's language, the
// rows the options call for, and each warning's text cut into lines that fit the page.
#include "sheet/penstock_page.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "platform/base/cp437.hpp"

namespace hydro {
namespace {

SheetPenstock penstockOf(PenstockInputs in, SurgeOptions surge) {
  return {in, surge, describePenstock(in, surge)};
}

// The table's values by label, in UTF-8.
std::string valueOf(const ValueTable& table, const std::string& label) {
  for (const auto& [l, v] : table.rows)
    if (cp437ToUtf8(l) == label) return cp437ToUtf8(v);
  return "(no row " + label + ")";
}

TEST(PenstockPage, ShowsTheSurgeAndWithAnAllowableStressWhetherAndWhenItHolds) {
  const SheetPenstock fast = penstockOf({100, 50, 250, 200, 90}, {});
  ChartPage page = penstockPage(fast, Language::English);
  EXPECT_EQ(page.title, "Penstock");
  ASSERT_EQ(page.items.size(), 1u);  // no warning
  const auto& table = std::get<ValueTable>(page.items[0]);
  EXPECT_EQ(valueOf(table, "Gate closing time"), "fast (not given)");
  EXPECT_EQ(valueOf(table, "Pressure wave speed"), "1196 m/s");
  EXPECT_EQ(valueOf(table, "Surge head"), "248.3 m");
  EXPECT_EQ(valueOf(table, "Hoop stress"), "73.2 MPa");
  EXPECT_EQ(valueOf(table, "Stress within the allowable"), "(no row Stress within the allowable)");

  const SheetPenstock slow = penstockOf({100, 50, 250, 200, 90}, {5.0f, 60.0f});
  const ChartPage frenchPage = penstockPage(slow, Language::French);
  const auto& french = std::get<ValueTable>(frenchPage.items[0]);
  EXPECT_EQ(valueOf(french, "Temps de fermeture de la vanne"), "5.00 s");
  EXPECT_EQ(valueOf(french, "Contrainte admise"), "oui");
  EXPECT_EQ(valueOf(french, "Temps de fermeture le plus court admis"), "0.43 s");
}

TEST(PenstockPage, ListsEachWarningInLinesThatFitThePage) {
  // 151.7 mm loses 58.94 m of 50 m, below the advice; 10 MPa is less than the head alone gives.
  const SheetPenstock poor = penstockOf({100, 50, 151.7f, 200, 90}, {std::nullopt, 10.0f});
  ChartPage page = penstockPage(poor, Language::Spanish);
  ASSERT_EQ(page.items.size(), 2u);
  const auto& table = std::get<ValueTable>(page.items[0]);
  EXPECT_EQ(valueOf(table, "Tiempo de cierre más corto admisible"), "ninguno");
  const auto& warnings = std::get<ValueTable>(page.items[1]);
  EXPECT_EQ(cp437ToUtf8(warnings.title), "Advertencias");
  std::string text;
  for (const auto& [line, value] : warnings.rows) {
    EXPECT_LE(line.size(), 90u);
    EXPECT_EQ(value, "");
    text += (text.empty() ? "" : " ") + cp437ToUtf8(line);
  }
  for (PenstockWarning w : poor.figures.warnings)
    EXPECT_NE(text.find(warningText(w).spanish), std::string::npos) << warningCode(w);
  EXPECT_EQ(poor.figures.warnings.size(), 3u);
}

TEST(PenstockPage, SaysSoWhereTheWallRuleLeavesNoWall) {
  const SheetPenstock low = penstockOf({100, 1, 200, 5, 90}, {});
  const ChartPage page = penstockPage(low, Language::English);
  const auto& table = std::get<ValueTable>(page.items[0]);
  EXPECT_EQ(cp437ToUtf8(table.rows.back().first),
            "No wall by the thickness rule: no surge computed");
  EXPECT_EQ(valueOf(table, "Hoop stress"), "(no row Hoop stress)");
}

}  // namespace
}  // namespace hydro
