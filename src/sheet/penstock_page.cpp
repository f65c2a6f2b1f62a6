/*
 * Lays out penstock figures that are already computed as a page of one or two tables: the pipe
 * with its surge and, only when there are any, the warnings. Words are picked by language as UTF-8
 * and converted to code page 437 as they enter a table, so each text must be converted exactly
 * once.
 */
#include "sheet/penstock_page.hpp"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/cp437.hpp"
#include "texts/figure_names.hpp"
#include "texts/plant_names.hpp"

namespace hydro {
namespace {

using namespace words;

// A warning's text is longer than a table row: it is cut at blanks into lines of this many
// characters at most.
constexpr std::size_t kWarningLineLength = 90;

std::string word(const InEachLanguage& words, Language language) {
  return utf8ToCp437(words.in(language));
}

std::string withUnit(double value, int decimals, const char* unit) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f %s", decimals, value, unit);
  return text;
}

// Fills each line greedily: after 85 bytes a word of 4 still fits (85 + 1 + 4 = 90), while one of
// 5 opens a new line. Lengths are counted in UTF-8 bytes, so accented letters make a line break a
// little early. A single word above the limit is kept whole on its own line.
std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& w : wordsOf(text)) {
    if (!line.empty() && line.size() + 1 + w.size() > kWarningLineLength) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + w;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

ValueTable surgeTable(const SheetPenstock& p, Language language) {
  ValueTable table{word(kSurgeTitle, language), {}};
  // The value is converted here, so callers pass UTF-8, which is why the words below come from
  // in(language) and not from word().
  auto row = [&](const InEachLanguage& label, const std::string& value) {
    table.rows.push_back({word(label, language), utf8ToCp437(value)});
  };
  const PenstockResult& f = p.figures;
  // The first unit carries the separator, giving one cell such as "300 mm, 120 m".
  row(kPipeRow, withUnit(p.inputs.penstockDiameterMm, 0, "mm, ") +
                    withUnit(p.inputs.penstockLengthM, 0, "m"));
  row(kFrictionLossRow, withUnit(f.frictionLossM, 2, "m"));
  row(kWallRow, withUnit(f.wallThicknessMm, 1, "mm"));
  row(kSteelRow, withUnit(f.steelKg, 0, "kg"));
  row(kClosingTimeRow, p.surge.gateClosingTimeS ? withUnit(*p.surge.gateClosingTimeS, 2, "s")
                                                : kFastClosing.in(language));
  if (p.surge.allowableStressMpa)
    row(kAllowableStressRow, withUnit(*p.surge.allowableStressMpa, 1, "MPa"));
  // Without surge figures the table ends with a row saying so, since every row below reads them.
  if (!f.surge) {
    table.rows.push_back({word(kNoWallRow, language), ""});
    return table;
  }
  const PenstockSurge& s = *f.surge;
  row(kVelocityRow, withUnit(s.velocityMps, 2, "m/s"));
  row(kWaveSpeedRow, withUnit(s.waveSpeedMps, 0, "m/s"));
  row(kCriticalTimeRow, withUnit(s.criticalTimeS, 2, "s"));
  row(kSurgeHeadRow, withUnit(s.surgeHeadM, 1, "m"));
  row(kHighestHeadRow, withUnit(s.highestHeadM, 1, "m"));
  row(kHoopStressRow, withUnit(s.hoopStressMpa, 1, "MPa"));
  if (s.stressHolds) row(kStressHoldsRow, (*s.stressHolds ? kYes : kNo).in(language));
  // The shortest closing time is shown only against a given allowable stress; with one given but
  // no time found, the row says that no closing holds.
  if (p.surge.allowableStressMpa)
    row(kShortestClosingRow, s.shortestClosingTimeS ? withUnit(*s.shortestClosingTimeS, 2, "s")
                                                    : kNoClosingHolds.in(language));
  return table;
}

}  // namespace

ChartPage penstockPage(const SheetPenstock& penstock, Language language) {
  ChartPage page{word(kPenstockPageTitle, language), {surgeTable(penstock, language)}};
  if (penstock.figures.warnings.empty()) return page;
  ValueTable warnings{word(kWarningsTitle, language), {}};
  // Lines are broken before the conversion, and each takes a row of its own with an empty value
  // cell.
  for (PenstockWarning w : penstock.figures.warnings)
    for (const std::string& line : linesOf(warningText(w).in(language)))
      warnings.rows.push_back({utf8ToCp437(line), ""});
  page.items.push_back(std::move(warnings));
  return page;
}

}  // namespace hydro
