/*
 * Creates and destroys the working record where DesignWork is a complete type.
 */
#include "turbine/turbine_dialogue.hpp"

#include "turbine/detail/design_work.hpp"

namespace hydro {

TurbineDialogue::TurbineDialogue() : work_(std::make_unique<DesignWork>()) {}
TurbineDialogue::~TurbineDialogue() = default;

}  // namespace hydro
