// The turbine of the dialogue's run: the working record its screens fill in between them,
// and the design its result screen made of it, which the report prints.
#pragma once

#include <memory>
#include <optional>

#include "turbine/turbine_design.hpp"

namespace hydro {

struct DesignWork;

class TurbineDialogue {
 public:
  TurbineDialogue();
  ~TurbineDialogue();
  TurbineDialogue(const TurbineDialogue&) = delete;
  TurbineDialogue& operator=(const TurbineDialogue&) = delete;

  DesignWork& work() { return *work_; }
  // The last design the result screen showed; none before it, or after a new head prompt.
  std::optional<TurbineDesign> design;

 private:
  std::unique_ptr<DesignWork> work_;
};

}  // namespace hydro
