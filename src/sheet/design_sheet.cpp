#include "sheet/design_sheet.hpp"

#include "texts/maker_banner.hpp"
#include "turbine/letterhead.hpp"
#include "turbine/turbine_report.hpp"

namespace hydro {

std::vector<std::string> designSheetLines(const DesignedTurbine& sheet, const TextSlots& texts) {
  return turbineReportLines(sheet.design, TurbineSettings{}, texts, letterheadLines(makerBanner()));
}

PrintJob designSheetJob(const DesignedTurbine& sheet, const TextSlots& texts, Language language,
                        const DataFiles& files, const std::optional<SheetPlant>& plant) {
  const TurbineSettings settings;
  const ReportRun run{settings, texts, language, makerBanner(), files};
  return turbineReportJob(sheet.design, run, [sheet, plant, language] {
    std::vector<ChartPage> pages{performancePage(sheet.design, sheet.energy, language)};
    if (plant) pages.push_back(plantPage(*plant, language));
    return pages;
  });
}

}  // namespace hydro
