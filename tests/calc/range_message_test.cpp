// A refusal that states an accepted range states one whose every figure is accepted: the
// penstock's diameters, for every design flow the calculation takes, typed back as shown.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "support/calc_run.hpp"

namespace hydro::test {
namespace {

using nlohmann::json;

constexpr int kLowestFlowLps = 50;
constexpr int kHighestFlowLps = 650;

std::string penstockCase(int flowLps, const std::string& diameterMm) {
  return R"({"designFlowLps":)" + std::to_string(flowLps) +
         R"(,"grossHeadM":20,"penstockLengthM":100,"penstockStricklerK":80,)" +
         R"("penstockDiameterMm":)" + diameterMm + "}\n";
}

// One unit of the last of the seven significant digits a figure is shown with.
double lastDigitUnit(double shown) {
  return std::pow(10.0, std::floor(std::log10(shown)) - 6);
}

std::string text(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", value);
  return buffer;
}

std::vector<std::string> codesOf(const std::string& lines) {
  std::vector<std::string> codes;
  for (const std::string& line : linesOf(lines)) {
    const json record = json::parse(line);
    codes.push_back(record.contains("refusal") ? record["refusal"]["code"].get<std::string>() : "");
  }
  return codes;
}

TEST(RangeMessage, EveryDiameterTheRefusalShowsAsAcceptedIsAcceptedAndNoMore) {
  std::string refused;
  for (int flow = kLowestFlowLps; flow <= kHighestFlowLps; ++flow)
    refused += penstockCase(flow, "1");
  const CalcRun run = runCalc({"penstock", "--input=-"}, {.standardInput = refused});
  const std::regex kRange("within ([0-9.]+) to ([0-9.]+) mm");
  // For each flow: the shown ends (each accepted), then one shown digit beyond each (refused).
  std::string typed;
  std::vector<std::string> ends;
  int flow = kLowestFlowLps;
  for (const std::string& line : linesOf(run.out)) {
    const std::string message = json::parse(line)["refusal"]["message"];
    std::smatch range;
    ASSERT_TRUE(std::regex_search(message, range, kRange)) << message;
    const std::string low = range[1], high = range[2];
    ends.push_back(std::to_string(flow) + ": " + low + " to " + high);
    typed += penstockCase(flow, low) + penstockCase(flow, high);
    typed += penstockCase(flow, text(std::stod(low) - lastDigitUnit(std::stod(low))));
    typed += penstockCase(flow, text(std::stod(high) + lastDigitUnit(std::stod(high))));
    ++flow;
  }
  ASSERT_EQ(flow, kHighestFlowLps + 1) << run.out << run.err;
  const std::vector<std::string> codes =
      codesOf(runCalc({"penstock", "--input=-"}, {.standardInput = typed}).out);
  ASSERT_EQ(codes.size(), 4 * ends.size());
  for (std::size_t i = 0; i < ends.size(); ++i) {
    SCOPED_TRACE(ends[i]);
    EXPECT_NE(codes[4 * i], "diameterOutOfRange") << "the shown lowest is refused";
    EXPECT_NE(codes[4 * i + 1], "diameterOutOfRange") << "the shown highest is refused";
    EXPECT_EQ(codes[4 * i + 2], "diameterOutOfRange") << "the range shown is too narrow";
    EXPECT_EQ(codes[4 * i + 3], "diameterOutOfRange") << "the range shown is too narrow";
  }
}

}  // namespace
}  // namespace hydro::test
