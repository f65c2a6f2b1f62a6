// The width study of a plant: the plant at every runner width the width prompt takes, each
// width's design and energy as the energy width study gives them, with the plant's figures
// beside them and the widths of the lowest LCOE and of the highest NPV.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "energy/width_study.hpp"
#include "plant/plant_calculation.hpp"

namespace hydro {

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
