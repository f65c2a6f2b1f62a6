#include "sheet/design_sheet.hpp"

#include "pictures/picture.hpp"
#include "sheet/penstock_study_page.hpp"
#include "texts/maker_banner.hpp"
#include "turbine/design_drawings.hpp"
#include "turbine/letterhead.hpp"
#include "turbine/turbine_report.hpp"

namespace hydro {
namespace {

// The design record as the report and the drawings read it.
TurbineDesign reportedDesign(const TurbineInputs& inputs, const TurbineResult& result) {
  TurbineDesign d;
  d.enteredHeadM = inputs.grossHeadM;
  d.modelName = result.modelName;
  d.minFlowDivisor = result.minFlowDivisor;
  d.ratedFlowLps = result.ratedFlowLps;
  d.runnerLengthMm = result.runnerLengthMm;
  d.compartments = result.compartments;
  d.ratedSpeedRpm = result.ratedSpeedRpm;
  d.runawaySpeedRpm = result.runawaySpeedRpm;
  d.turbinePrice = result.turbinePrice;
  d.rotorPrice = result.rotorPrice;
  for (const NumberedPartLoadRow& row : result.partLoadRows)
    d.rows.at(static_cast<std::size_t>(row.row)) = row.values;
  return d;
}

// The penstock and the rated operating point, as the report prints them.
HydraulicValues reportedHydraulics(const TurbineInputs& inputs, const TurbineResult& result) {
  HydraulicValues h = penstockOf(inputs);
  h.grossHeadM = result.ratedPoint.grossHeadM;
  h.designFlowLps = result.ratedPoint.flowLps;
  h.frictionLossM = result.ratedPoint.frictionLossM;
  h.netHeadM = result.ratedPoint.netHeadM;
  return h;
}

std::vector<std::string> reportLines(const TurbineDesign& design, const HydraulicValues& hydraulics,
                                     const TextSlots& texts, const std::string& priceListDate) {
  const TurbineSettings settings;
  return turbineReportLines(design, hydraulics, settings, priceListDate, texts,
                            letterheadLines(makerBanner()));
}

}  // namespace

std::vector<std::string> designSheetLines(const DesignSheetCase& sheet, const TextSlots& texts,
                                          const std::string& priceListDate) {
  return reportLines(reportedDesign(sheet.inputs, sheet.result),
                     reportedHydraulics(sheet.inputs, sheet.result), texts, priceListDate);
}

PrintJob designSheetJob(const DesignSheetCase& sheet, const TextSlots& texts, Language language,
                        const DataFiles& files, const std::string& priceListDate) {
  const TurbineResult& result = sheet.result;
  const std::optional<SheetEnergy>& energy = sheet.energy;
  TurbineDesign design = reportedDesign(sheet.inputs, result);
  HydraulicValues hydraulics = reportedHydraulics(sheet.inputs, result);
  PrintJob job{design.modelName,
               reportLines(design, hydraulics, texts, priceListDate),
               {},
               reportDocumentInfo(design, hydraulics, texts, language)};
  job.drawings = [design, &texts, &files] {
    const PictureSet unloaded;  // the drawings read their pictures from the data files
    return printedDrawings(unloaded, files, design, texts);
  };
  job.chartPages = [rows = result.partLoadRows, energy, plant = sheet.plant,
                    penstock = sheet.penstock, study = sheet.penstockStudy, language] {
    std::vector<ChartPage> pages{performancePage(rows, energy, language)};
    if (plant) pages.push_back(plantPage(*plant, language));
    if (penstock) pages.push_back(penstockPage(*penstock, language));
    if (study) pages.push_back(penstockStudyPage(*study, language));
    return pages;
  };
  return job;
}

}  // namespace hydro
