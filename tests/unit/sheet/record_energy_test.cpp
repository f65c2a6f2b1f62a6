// The dialogue's energy options as the sheet takes them from the command line: the decimals
// typed, a negative zero as 0, and the other arguments left in their order.
#include "sheet/record_energy.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace hydro {
namespace {

TEST(SheetOptions, AreTakenAsTheDecimalsTypedAndLeaveTheOtherArguments) {
  std::vector<std::string> args = {"--lpt1=a.pdf",
                                   "--residual-flow-lps=34.2",
                                   "--downtime-percent=-0",
                                   "--flow-record=river.csv",
                                   "--electricity-price-eur-per-kwh=0.12",
                                   "--display=headless"};
  SheetOptions options;
  ASSERT_EQ(takeSheetOptions(args, options), std::nullopt);
  EXPECT_EQ(args, (std::vector<std::string>{"--lpt1=a.pdf", "--display=headless"}));
  EXPECT_EQ(options.flowRecordPath, "river.csv");
  EXPECT_EQ(options.energy.residualFlowLps, 34.2);
  EXPECT_EQ(options.energy.downtimePercent, 0);
  EXPECT_FALSE(std::signbit(options.energy.downtimePercent));
  EXPECT_EQ(options.energy.electricityPriceEurPerKwh, 0.12);
  EXPECT_TRUE(options.energyOptionGiven);
}

}  // namespace
}  // namespace hydro
