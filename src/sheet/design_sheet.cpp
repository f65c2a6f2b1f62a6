/*
 * Hands a finished turbine design to the turbine report, with default settings and the maker's
 * banner, to get either its text lines or a print job. The job also receives a callback that
 * builds the chart pages: performance first, then each later page that is present.
 */
#include "sheet/design_sheet.hpp"

#include "sheet/penstock_study_page.hpp"
#include "texts/maker_banner.hpp"
#include "turbine/letterhead.hpp"
#include "turbine/turbine_report.hpp"

namespace hydro {

std::vector<std::string> designSheetLines(const DesignedTurbine& sheet, const TextSlots& texts) {
  return turbineReportLines(sheet.design, TurbineSettings{}, texts, letterheadLines(makerBanner()));
}

PrintJob designSheetJob(const DesignedTurbine& sheet, const TextSlots& texts, Language language,
                        const DataFiles& files, const SheetPages& later) {
  const TurbineSettings settings;
  const ReportRun run{settings, texts, language, makerBanner(), files};
  // sheet and later are captured by copy, so the callback does not lean on the caller's objects.
  return turbineReportJob(sheet.design, run, [sheet, later, language] {
    std::vector<ChartPage> pages{performancePage(sheet.design, sheet.energy, language)};
    if (later.plant) pages.push_back(plantPage(*later.plant, language));
    if (later.penstock) pages.push_back(penstockPage(*later.penstock, language));
    if (later.penstockStudy) pages.push_back(penstockStudyPage(*later.penstockStudy, language));
    return pages;
  });
}

}  // namespace hydro
