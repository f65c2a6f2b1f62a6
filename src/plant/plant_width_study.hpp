// The width study: the plant of one site at every runner width the width prompt takes, each
// width's design with its energy figures and, with costs and finance, the plant's figures;
// the widths of the lowest price per annual kWh, of the most energy, of the lowest LCOE and of
// the highest NPV.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "plant/plant_calculation.hpp"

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

struct PlantWidth {
  std::optional<PlantFigures> figures;  // for a width whose turbine the core designs
  bool lowestLcoe = false;
  bool highestNpv = false;
};

struct PlantWidthStudy {
  WidthStudy widths;               // the designs, their energy and its marks, by width
  std::vector<PlantWidth> plants;  // the plant's figures at the same widths
  // Empty where no width has the figure (no costs and finance given, no energy delivered);
  // ties go to the narrowest width.
  std::optional<Integer> lowestLcoeWidthCm;
  std::optional<Integer> highestNpvWidthCm;
};

// The study refuses as the plant does for what no width changes: a channel, a penstock, a
// line or an input it cannot take; a turbine refused at a width is that width's refusal.
using PlantWidthStudyOutcome = std::variant<PlantWidthStudy, PlantRefusal>;

// The plant (any width in its site is ignored) at every width from kNarrowestStudiedWidthCm to
// kWidestStudiedWidthCm, over a record profiled once.
PlantWidthStudyOutcome studyPlantWidths(const PlantInputs& plant, const FlowRecord& record,
                                        const EnergyOptions& options);

}  // namespace hydro
