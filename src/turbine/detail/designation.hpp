// The turbine designation: prefix, runner width (or the widths of its two sections), model
// digit, span letter and the suffix "H".
#pragma once

#include "turbine/detail/design_work.hpp"

namespace hydro {

// Sets spanLetter, the section widths of a divided runner, and modelName.
void buildModelName(DesignWork& design);

}  // namespace hydro
