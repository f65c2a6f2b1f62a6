// What a refused design would pass: the largest design flow a head accepts and the widths a
// head and flow accept, each held against runs of the design at its edge and just beyond, and
// the limit a refused design reached with its figure.
#include "turbine/reached_limit.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "turbine/turbine_calculation.hpp"

namespace hydro {
namespace {

TurbineInputs site(Single headM, Single flowLps) {
  TurbineInputs in;
  in.grossHeadM = headM;
  in.designFlowLps = flowLps;
  return in;
}

TurbineRefusal refusalAt(TurbineInputs in, Single flowLps) {
  in.designFlowLps = flowLps;
  return designTurbine(in).refusal;
}

TEST(ReachedLimit, TheLargestDesignFlowPassesAndOneLitreMoreDoesNot) {
  TurbineInputs withPenstock = site(20, 100);
  withPenstock.penstock = Penstock{300, 1900, 90};
  TurbineInputs divided = site(30, 100);
  divided.dividedRunner = true;
  divided.runnerWidthCm = 20;  // a typed width is no part of what the head accepts
  struct Case {
    const char* name;
    TurbineInputs in;
    Single largestLps;
  };
  const Case cases[] = {
      {"20 m, the width-head index", site(20, 700), 617},
      {"75 m, the power", site(75, 320), 309},
      {"3 m, the widest runner", site(3, 600), 412},
      {"30 m, the shaft", site(30, 580), 573},
      {"a penstock's loss", withPenstock, 0},
      {"a divided runner", divided, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Single> largest = largestDesignFlowLps(c.in);
    ASSERT_TRUE(largest);
    if (c.largestLps != 0) {
      EXPECT_EQ(*largest, c.largestLps);
    }
    TurbineInputs proposed = c.in;
    proposed.runnerWidthCm.reset();
    EXPECT_EQ(refusalAt(proposed, *largest), TurbineRefusal::None);
    EXPECT_NE(refusalAt(proposed, *largest + 1), TurbineRefusal::None);
  }
}

TEST(ReachedLimit, NoLargestFlowWhereNoFlowPasses) {
  EXPECT_EQ(largestDesignFlowLps(site(2, 100)), std::nullopt);
  EXPECT_EQ(largestDesignFlowLps(site(76, 100)), std::nullopt);
  // A penstock so thin that it loses the head before a flow gives 3 kW.
  TurbineInputs thin = site(5, 100);
  thin.penstock = Penstock{60, 1900, 60};
  EXPECT_EQ(largestDesignFlowLps(thin), std::nullopt);
}

TEST(ReachedLimit, TheAcceptedWidthsPassAtTheirEndsAndNotBeyond) {
  for (const TurbineInputs& in : {site(20, 100), site(30, 580), site(3, 300)}) {
    SCOPED_TRACE(in.grossHeadM);
    const std::optional<WidthRangeCm> widths = acceptedWidthsCm(in);
    ASSERT_TRUE(widths);
    TurbineInputs typed = in;
    for (Integer width : {widths->lowCm, widths->highCm}) {
      typed.runnerWidthCm = width;
      EXPECT_EQ(designTurbine(typed).refusal, TurbineRefusal::None) << width;
    }
    for (int beyond : {widths->lowCm - 1, widths->highCm + 1}) {
      typed.runnerWidthCm = static_cast<Integer>(beyond);
      EXPECT_NE(designTurbine(typed).refusal, TurbineRefusal::None) << beyond;
    }
  }
  EXPECT_EQ(acceptedWidthsCm(site(2, 100)), std::nullopt);
}

TEST(ReachedLimit, EachUpperLimitWithTheFigureThatPassedIt) {
  struct Case {
    TurbineInputs in;
    TurbineRefusal refusal;
    Single figure;
    double limit;
  };
  TurbineInputs wide = site(6, 300);
  wide.runnerWidthCm = 100;
  const Case cases[] = {
      {site(20, 700), TurbineRefusal::FlowTooHigh, 700, 660},
      {site(75, 320), TurbineRefusal::PowerTooHigh, 183.6432f, 180},
      {wide, TurbineRefusal::RunnerTooWide, 100, 99},
  };
  for (const Case& c : cases) {
    const TurbineOutcome r = designTurbine(c.in);
    ASSERT_EQ(r.refusal, c.refusal);
    ASSERT_TRUE(r.reachedLimit);
    EXPECT_FLOAT_EQ(r.reachedLimit->figure, c.figure);
    EXPECT_EQ(r.reachedLimit->limit, c.limit);
  }
  EXPECT_FALSE(designTurbine(site(2, 100)).reachedLimit);
  EXPECT_FALSE(designTurbine(site(20, 100)).reachedLimit);
}

}  // namespace
}  // namespace hydro
