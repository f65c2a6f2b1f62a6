// The printed turbine report: the site data, the turbine, its part-load table, the speeds,
// the price block, the closing notes and the supplier's letterhead; with its drawings and
// chart pages, the one print job of a design that the dialogue prints and calc writes as a
// PDF sheet.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "pictures/picture.hpp"
#include "platform/files/data_files.hpp"
#include "platform/printer/print_job.hpp"
#include "texts/language.hpp"
#include "texts/maker_banner.hpp"
#include "texts/text_slots.hpp"
#include "turbine/turbine_context.hpp"
#include "turbine/turbine_design.hpp"
#include "turbine/turbine_settings.hpp"

namespace hydro {

// The report's printer lines (code page 437, no line ends).
std::vector<std::string> turbineReportLines(const TurbineDesign& design,
                                            const TurbineSettings& settings, const TextSlots& texts,
                                            const std::array<std::string, 12>& letterhead);

// What the report's document says of itself, in the run's language: the site (gross head and
// rated flow) as its subject, the turbine and its designation as keywords, the language and
// the footer's word for a page.
DocumentInfo reportDocumentInfo(const TurbineDesign& design, const TextSlots& texts,
                                Language language);

// What a report is printed with besides its design. The texts, the files and the pictures
// must outlive the job, which draws with them.
struct ReportRun {
  const TurbineSettings& settings;
  const TextSlots& texts;
  Language language;
  const MakerBanner& maker;
  const DataFiles& files;
  // The run's pictures; without them, or where the run has not loaded one, the drawings read
  // theirs from `files`.
  const PictureSet* pictures = nullptr;
};

// The report's print job: its lines, its drawings, its document and the chart pages that
// follow the drawings (none without `chartPages`).
PrintJob turbineReportJob(const TurbineDesign& design, const ReportRun& run,
                          std::function<std::vector<ChartPage>()> chartPages);

// Prints the dialogue's design on the first printer channel. Throws PrinterError.
void printTurbineReport(TurbineContext& context);

}  // namespace hydro
