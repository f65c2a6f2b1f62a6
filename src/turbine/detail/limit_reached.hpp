// The upper limit a refusal reached, read in the phases' working record.
#pragma once

#include <optional>

#include "turbine/detail/design_work.hpp"
#include "turbine/turbine_refusal.hpp"

namespace hydro {

// None for a refusal that is no upper limit (a low head, a narrow runner).
std::optional<ReachedLimit> reachedLimit(TurbineRefusal refusal, const DesignWork& work);

}  // namespace hydro
