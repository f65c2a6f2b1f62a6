/*
 * Composes a runner's designation from sizing already done, so spans, minFlowDivisor, modelDigit
 * and runnerWidthCm must be set first.
 */
#include "turbine/detail/designation.hpp"

#include "platform/console/number_format.hpp"

namespace hydro {

void buildModelName(DesignWork& design) {
  static constexpr const char* kPrefix = "K.V.O.29";
  static constexpr const char* kSpanLetters = "ABCD";

  design.spanLetter.clear();
  // A span count outside 1 to 4 leaves the letter out of the name.
  if (design.spans >= 1 && design.spans <= 4)
    design.spanLetter = std::string(1, kSpanLetters[static_cast<int>(design.spans) - 1]);

  const std::string tail = "-" + design.modelDigit + design.spanLetter + "H";
  if (design.minFlowDivisor != 4) {
    design.modelName = kPrefix + numberAsText(design.runnerWidthCm) + tail;
    return;
  }
  // Widths under 44 split in half, such as 40 into 20/20; 50 gives 33/17 and 99 gives 66/33.
  design.firstSectionCm = store(double(design.runnerWidthCm) / 2);
  if (design.runnerWidthCm >= 44) design.firstSectionCm = 33;
  if (design.runnerWidthCm > 70) design.firstSectionCm = 66;
  design.secondSectionCm = store(double(design.runnerWidthCm) - double(design.firstSectionCm));
  design.modelName = kPrefix + numberAsText(design.firstSectionCm) + "/" +
                     numberAsText(design.secondSectionCm) + tail;
}

}  // namespace hydro
