// The ranges of the line's answers keep every figure within what a single holds, at every
// corner of the ranges at once, and a line that would drop its whole voltage is refused; one
// step beyond a range, a figure overflows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "electrical/line_calculation.hpp"
#include "electrical/line_limits.hpp"

namespace hydro {
namespace {

bool sound(Single figure) {
  return std::isfinite(figure) && std::fabs(figure) <= std::numeric_limits<Single>::max();
}

std::vector<Single> figuresOf(const LineResult& r) {
  return {
      r.apparentPowerKva,  r.lineCurrentA,    r.shownLineCurrentA,     r.lineLengthM,
      r.conductorSpacingM, r.allowedDropV,    r.recommendedSectionMm2, r.shownRecommendedSectionMm2,
      r.conductorRadiusM,  r.lineInductanceH, r.lineReactanceOhm,      r.lineResistanceOhm,
      r.lineImpedanceOhm,  r.voltageDropV,    r.sendingEndVoltageV,    r.sendingEndNeutralVoltageV,
      r.lineLossesW};
}

Single end(Bounds b, bool high) {
  return Single(high ? b.high : b.low);
}

TEST(LineBounds, EveryCornerOfTheRangesGivesFiguresASingleHolds) {
  // The worst figures come with much power, a long line and a thin conductor on a low voltage,
  // power factor and drop; every corner is tried, both phase counts and both metals.
  int corners = 0, refusedForTheirDrop = 0;
  for (Single phases : {Single(kSinglePhase), Single(kThreePhase)})
    for (const char* code : {"0", "1"})
      for (int corner = 0; corner < 64; ++corner) {
        auto high = [corner](int bit) { return (corner >> bit & 1) != 0; };
        LineInputs in{phases,
                      end(kLoadPowerKw, high(0)),
                      end(kPowerFactor, high(1)),
                      end(kLineVoltageV, high(2)),
                      end(kLineLengthM, high(3)),
                      end(kConductorSpacingM, true),  // a spacing within the radius is refused
                      code,
                      end(kAllowedDropPercent, high(4)),
                      end(kConductorSectionMm2, high(5))};
        LineResult r = computeLine(in);
        // A thin conductor on a long line at a low voltage would drop more than the voltage:
        // refused, so that no losses beyond the power carried are given as a line's.
        if (r.refusal == LineRefusal::DropBeyondVoltage) {
          EXPECT_GE(r.voltageDropV, in.lineVoltageV) << "corner " << corner;
          ++refusedForTheirDrop;
          continue;
        }
        if (r.refusal != LineRefusal::None) continue;
        ++corners;
        for (Single figure : figuresOf(r)) EXPECT_TRUE(sound(figure)) << "corner " << corner;
        EXPECT_LT(r.voltageDropV, in.lineVoltageV) << "corner " << corner;
      }
  EXPECT_GT(corners, 150);
  EXPECT_GT(refusedForTheirDrop, 0);
}

TEST(LineBounds, BeyondARangeAFigureOverflows) {
  const LineInputs typical{1, 5, 0.8f, 230, 500, 0.3f, "1", 5, 95};
  struct Case {
    const char* name;
    Single LineInputs::*field;
    Single value;
  };
  const Case cases[] = {
      {"voltage", &LineInputs::lineVoltageV, 1e-45f},
      {"power", &LineInputs::loadPowerKw, 1e38f},
      {"power factor", &LineInputs::powerFactor, 1e-40f},
      {"drop", &LineInputs::allowedDropPercent, 1e-40f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineInputs in = typical;
    in.*c.field = c.value;
    bool allSound = true;
    for (Single figure : figuresOf(computeLine(in))) allSound = allSound && sound(figure);
    EXPECT_FALSE(allSound);
  }
  LineInputs thin = typical;
  thin.conductorSectionMm2 = 1e-45f;
  EXPECT_FALSE(sound(computeLine(thin).lineResistanceOhm));
  EXPECT_FALSE(kConductorSectionMm2.contains(1e-45f));
  EXPECT_FALSE(kLineVoltageV.contains(1e-45f));
}

}  // namespace
}  // namespace hydro
