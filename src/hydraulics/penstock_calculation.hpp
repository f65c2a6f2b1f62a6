// The penstock sizing as one calculation: the flow, the head and the pipe give the advised
// diameters, the friction loss, the net head and the wall thickness, and beyond the screen the
// pressure surge and the warnings. The answers' ranges are in answer_bounds.hpp; the
// calculation refuses the diameters the screen asks again for.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "hydraulics/penstock_surge.hpp"
#include "hydraulics/penstock_warnings.hpp"
#include "platform/base/numbers.hpp"
#include "texts/text_ids.hpp"

namespace hydro {

struct PenstockInputs {
  Single designFlowLps = 0;
  Single grossHeadM = 0;
  Single penstockDiameterMm = 0;
  Single penstockLengthM = 0;
  Single penstockStricklerK = 0;
};

// What the surge alone needs, which the screen asks neither of.
struct SurgeOptions {
  std::optional<Single> gateClosingTimeS;    // none: as fast as a closing can be
  std::optional<Single> allowableStressMpa;  // the hoop stress the steel may carry
};

enum class PenstockRefusal {
  None,
  DiameterOutOfRange,  // outside lowestDiameterMm to highestDiameterMm: the advice comes again
  NoNetHead,           // the friction loss is the whole gross head or more, as the turbine refuses
};

struct PenstockResult {
  PenstockRefusal refusal = PenstockRefusal::None;
  Single minDiameterDm = 0;
  Single maxDiameterDm = 0;
  Single minAdvisedDiameterMm = 0;  // the advised diameters as the screen shows them
  Single maxAdvisedDiameterMm = 0;
  Single lowestDiameterMm = 0;  // the accepted range of the diameter
  Integer highestDiameterMm = 0;
  // From here on set only for an accepted diameter (the loss and net head also when the pipe
  // leaves no head).
  Single frictionLossM = 0;
  Single netHeadM = 0;  // the head the pipe leaves at the flow, as the turbine takes it
  Single wallThicknessMm = 0;
  Single wallThicknessTotalMm = 0;  // with the 1.5 mm allowance, as the screen shows it
  double steelKg = 0;               // the pipe's steel, with the allowance (penstock_steel.hpp)
  std::optional<PenstockSurge> surge;
  std::vector<PenstockWarning> warnings;
};

PenstockResult computePenstock(const PenstockInputs& inputs, const SurgeOptions& surge = {});

// The figures of a penstock already chosen (the turbine's, the plant's), as computePenstock
// gives them but for a diameter outside the accepted range, which is computed all the same and
// warned of.
PenstockResult describePenstock(const PenstockInputs& inputs, const SurgeOptions& surge = {});

// The phases of computePenstock, which the screen asks between: the advice from the flow; the
// check of the chosen diameter; the loss, the net head and the wall of the accepted pipe; its
// surge and its warnings, which no screen shows.
void advisePenstockDiameters(const PenstockInputs& inputs, PenstockResult& result);
void checkPenstockDiameter(const PenstockInputs& inputs, PenstockResult& result);
void computePenstockLosses(const PenstockInputs& inputs, PenstockResult& result);
void computePenstockSurge(const PenstockInputs& inputs, const SurgeOptions& surge,
                          PenstockResult& result);

// The stable name of a refusal ("diameterOutOfRange", "noNetHead"); empty for None.
std::string_view refusalCode(PenstockRefusal refusal);
// The text line of the question the screen asks again, or of the turbine's message for a pipe
// that leaves no head. Empty for None.
std::optional<Text> refusalText(PenstockRefusal refusal);

}  // namespace hydro
