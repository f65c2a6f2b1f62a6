// The width study: for one site and one flow record, the design at every runner width the
// width prompt takes, each with its energy figures, and the widths that stand out.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "energy/annual_energy.hpp"
#include "platform/base/numbers.hpp"
#include "turbine/turbine_calculation.hpp"

namespace hydro {

// The widths tried, in whole centimetres: every width the width prompt can take.
constexpr Integer kNarrowestStudiedWidthCm = 1;
constexpr Integer kWidestStudiedWidthCm = 99;

struct WidthStudyEntry {
  Integer widthCm = 0;  // as typed; the design's runnerWidthCm is the width built
  // The design at this width, or why it is refused.
  TurbineOutcome outcome;
  double ratedPowerKw = 0;               // row 1's electric power
  std::optional<EnergyFigures> figures;  // for an accepted design
  bool lowestPricePerKwh = false;
  bool mostEnergy = false;
};

struct WidthStudy {
  std::vector<WidthStudyEntry> widths;  // from the narrowest up
  // The typed widths marked: the lowest price per annual kWh, and the most energy (ties go to
  // the narrowest width); empty when no width makes any energy.
  std::optional<Integer> lowestPricePerKwhWidthCm;
  std::optional<Integer> mostEnergyWidthCm;
  RecordSummary record;
};

using WidthStudyOutcome = std::variant<WidthStudy, EnergyRefusal>;

// Marks the study's widths of the lowest price per annual kWh and of the most energy.
void markWidths(WidthStudy& study);

// The study of the site (its head, flow, penstock and divided-runner answer; any width in it
// is ignored) at every width from kNarrowestStudiedWidthCm to kWidestStudiedWidthCm.
WidthStudyOutcome studyWidths(const TurbineInputs& site, const FlowRecord& record,
                              const EnergyOptions& options);

}  // namespace hydro
