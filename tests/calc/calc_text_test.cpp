// `hydrodesign calc --format=text`: the figures of every calculation's test cases as labelled
// lines in each language, none of them under its raw key, and a result named like an input
// under a label of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "support/calc_run.hpp"

namespace hydro::test {
namespace {

using Json = nlohmann::json;

// The test cases of a calculation, their flow records named from anywhere.
std::string casesOf(const std::string& calculation) {
  const std::string folder = std::string(HYDRO_TEST_DIR) + "/calc/cases/";
  std::ifstream in(folder + calculation + ".jsonl");
  std::string cases;
  for (std::string line; std::getline(in, line);) {
    Json c = Json::parse(line);
    if (c.contains("flowRecord")) c["flowRecord"] = folder + c["flowRecord"].get<std::string>();
    cases += c.dump() + "\n";
  }
  return cases;
}

void collectKeys(const Json& value, std::set<std::string>& keys) {
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) {
      keys.insert(key);
      collectKeys(member, keys);
    }
  } else if (value.is_array()) {
    for (const Json& item : value) collectKeys(item, keys);
  }
}

// The labels of a line: "Label: value", "Label:" over an object or a list, or a list item's
// "Label N: label value, label value".
std::vector<std::string> labelsOf(const std::string& line) {
  const std::string body = line.substr(std::min(line.find_first_not_of(' '), line.size()));
  if (body.empty() || body[0] == '#') return {};
  const std::size_t colon = body.find(": ");
  std::string head =
      colon == std::string::npos ? body.substr(0, body.size() - 1) : body.substr(0, colon);
  std::vector<std::string> labels = {head};
  const std::size_t blank = head.rfind(' ');
  if (blank == std::string::npos || !std::isdigit(static_cast<unsigned char>(head[blank + 1])))
    return labels;
  labels.push_back(head.substr(0, blank));
  if (colon == std::string::npos) return labels;
  const std::string parts = body.substr(colon + 2) + ", ";
  for (std::size_t from = 0, to; (to = parts.find(", ", from)) != std::string::npos;
       from = to + 2) {
    const std::string part = parts.substr(from, to - from);
    labels.push_back(part.substr(0, part.rfind(' ')));
  }
  return labels;
}

// The labels of the figures at the top of each section of a record, by section.
std::vector<std::set<std::string>> topLabels(const std::string& record) {
  std::vector<std::set<std::string>> sections;
  for (const std::string& line : linesOf(record)) {
    if (!line.empty() && line[0] != ' ' && line[0] != '#' && line.back() == ':') {
      sections.emplace_back();
    } else if (!sections.empty() && line.rfind("  ", 0) == 0 && line.size() > 2 && line[2] != ' ') {
      std::size_t end = line.find(": ");
      sections.back().insert(
          line.substr(2, (end == std::string::npos ? line.size() - 1 : end) - 2));
    }
  }
  return sections;
}

TEST(CalcText, EveryFigureOfEachCalculationHasALabelOfItsOwnInEachLanguage) {
  for (const char* calculation : {"weir", "channel", "penstock", "turbine", "line", "energy",
                                  "width-study", "plant", "penstock-study"}) {
    const CalcSetup setup{.files = {{"cases.jsonl", casesOf(calculation)}}};
    CalcRun json = runCalc({calculation, "--input=cases.jsonl"}, setup);
    std::set<std::string> keys;
    for (const std::string& line : linesOf(json.out)) collectKeys(Json::parse(line), keys);
    // Every figure the cases give, not only their refusals.
    ASSERT_TRUE(keys.count("results")) << calculation << json.out;
    for (const char* language : {"en", "fr", "es"}) {
      SCOPED_TRACE(std::string(calculation) + " in " + language);
      CalcRun text = runCalc({calculation, "--input=cases.jsonl", "--format=text",
                              std::string("--language=") + language},
                             setup);
      EXPECT_EQ(text.exitStatus, json.exitStatus);
      for (const std::string& line : linesOf(text.out))
        for (const std::string& label : labelsOf(line))
          EXPECT_EQ(keys.count(label), 0u) << label << " shown as its key: " << line;
      // Records are separated by an empty line.
      for (std::size_t from = 0; from < text.out.size();) {
        std::size_t end = text.out.find("\n\n", from);
        if (end == std::string::npos) end = text.out.size();
        std::vector<std::set<std::string>> sections = topLabels(text.out.substr(from, end - from));
        if (sections.size() == 2) {
          for (const std::string& label : sections[1])
            EXPECT_EQ(sections[0].count(label), 0u) << "an input and a result both " << label;
        }
        from = end + 2;
      }
    }
  }
}

// A person reads each figure as the screens and the sheet round it, a share as a percentage and
// a code by its words, in the run's language.
TEST(CalcText, FiguresAreRoundedAsShownSharesArePercentagesAndCodesAreWords) {
  const std::string cases = std::string(HYDRO_TEST_DIR) + "/calc/cases/";
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> lines;
  };
  const std::vector<Case> table = {
      {{"channel", "--input=" + cases + "channel.jsonl", "--language=fr"},
       {"  Vitesse admise K/30 (m/s): 1.33\n", "  Périmètre mouillé (m): 1.618034\n",
        "  Forme de la section: symétrique, deux berges en talus\n",
        "  Forme de la section: une berge verticale\n"}},
      {{"line", "--input=" + cases + "line.jsonl", "--language=es"},
       {"  Conductor (0 = Al, 1 = Cu): cobre\n"}},
      {{"energy", "--input=energy.jsonl", "--language=en"},
       {"  Capacity factor (%): 69.2\n", "  Mean annual energy (kWh): 69317\n",
        "Coverage (%) 0.3\n", "  Format: daily flows, CSV\n"}},
  };
  for (const Case& c : table) {
    std::vector<std::string> args = c.args;
    args.push_back("--format=text");
    const CalcSetup setup{.files = {{"energy.jsonl", casesOf("energy")}}};
    CalcRun run = runCalc(args, setup);
    for (const std::string& line : c.lines)
      EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out.substr(0, 3000);
  }
}

}  // namespace
}  // namespace hydro::test
