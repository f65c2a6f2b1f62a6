#include "sheet/design_sheet.hpp"

#include "texts/maker_banner.hpp"
#include "turbine/letterhead.hpp"
#include "turbine/turbine_report.hpp"

namespace hydro {

std::vector<std::string> designSheetLines(const DesignedTurbine& sheet, const TextSlots& texts) {
  return turbineReportLines(sheet.design, TurbineSettings{}, texts, letterheadLines(makerBanner()));
}

PrintJob designSheetJob(const DesignedTurbine& sheet, const TextSlots& texts, Language language,
                        const DataFiles& files) {
  const TurbineSettings settings;
  const ReportRun run{settings, texts, language, makerBanner(), files};
  return turbineReportJob(sheet.design, run, [sheet, language] {
    return std::vector<ChartPage>{performancePage(sheet.design, sheet.energy, language)};
  });
}

}  // namespace hydro
