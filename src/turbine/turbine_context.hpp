// What the turbine screens work with: the working record and the design, the hydraulic values
// whose penstock it takes, the texts and pictures of the run, the printers, and the supplier's
// banner for the report's letterhead.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hydraulics/hydraulics_context.hpp"
#include "platform/printer/chart.hpp"
#include "platform/services.hpp"
#include "texts/language.hpp"
#include "texts/maker_banner.hpp"
#include "turbine/report_answers.hpp"
#include "turbine/turbine_design.hpp"
#include "turbine/turbine_dialogue.hpp"
#include "turbine/turbine_settings.hpp"

namespace hydro {

// Chart pages a PDF report adds after its drawings (the performance page over a flow record
// given for the run); none when the run gave none.
using ReportChartPages = std::function<std::vector<ChartPage>(const TurbineDesign&, Language)>;

struct TurbineContext {
  const TextSlots& texts;
  const PictureSet& pictures;
  const TurbineSettings& settings;
  const MakerBanner& maker;
  HydraulicsState& hydraulics;
  TurbineDialogue& turbine;
  ReportAnswers& report;
  Services& services;
  std::string& lastAnswer;
  Language language;  // for the fixed lines that follow the run's language
  const ReportChartPages& reportChartPages;

  DesignWork& work() const { return turbine.work(); }

  // The same run's values as the penstock screen sees them, to size the penstock again.
  HydraulicsContext penstockContext() const {
    return {texts, pictures, hydraulics, lastAnswer, language};
  }
};

// Where a turbine screen sends the user next.
enum class TurbineNext {
  HeadPrompt,     // the entry resets, then the head prompt
  FlowPrompt,     // the flow prompt and everything after it
  PrintQuestion,  // the print question, then the main menu
  MainMenu,
};

}  // namespace hydro
