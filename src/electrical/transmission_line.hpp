// The low-voltage transmission line record: kept for the whole run, asked again on every visit.
#pragma once

#include <string>

#include "electrical/line_calculation.hpp"

namespace hydro {

struct TransmissionLine {
  LineInputs inputs;  // the answers of the visit
  LineResult result;  // the conductor section is first the recommended one, then the chosen one
};

}  // namespace hydro
