// The energy a turbine makes from a river's flow record.
//
// Power at a river flow Q: the available flow is Q less the residual flow (not below 0); the
// turbine passes the flow, up to the available flow and row 1's flow, that gives the most
// power. Below the smallest row's flow the turbine stands still; otherwise its electric power
// is linear in flow between the two neighbouring part-load rows. The capacity factor and the
// full-load hours are against the installed power, the largest of the rows.
//
// A daily series: each day with a flow makes its power for 24 h; the mean annual energy is the
// mean of those days' energies x 365, times the availability (1 - downtime / 100). A
// flow-duration table: the mean power by the trapezoid rule over its points (divided by the
// exceedance they span) x 8760 h x the availability.
#pragma once

#include <optional>
#include <string>

#include "energy/energy_options.hpp"
#include "energy/energy_result.hpp"
#include "energy/energy_turbine.hpp"
#include "energy/flow_record.hpp"
#include "energy/flow_statistics.hpp"

namespace hydro {

// Why a record (made otherwise than by the readers) cannot give figures: a series without a day,
// a table of fewer than two points or with exceedances that do not rise; empty when it can.
std::optional<EnergyRefusal> recordProblem(const FlowRecord& record);

// The electric power, kW, the turbine makes at a river flow.
double electricKwAtRiverFlow(const EnergyTurbine& turbine, double residualFlowLps,
                             double riverFlowLps);

// The figures of a turbine over a record (profiled once by profileOf), or the refusal of the
// options, the turbine or the record.
EnergyOutcome computeEnergy(const EnergyTurbine& turbine, const RecordProfile& profile,
                            const EnergyOptions& options);

// The same for a record profiled on the way.
EnergyOutcome computeEnergy(const EnergyTurbine& turbine, const FlowRecord& record,
                            const EnergyOptions& options);

}  // namespace hydro
