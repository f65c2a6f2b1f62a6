// Everything that lives for the run, handed by reference to every screen.
#pragma once

#include <string>

#include "electrical/transmission_line.hpp"
#include "hydraulics/hydraulics_state.hpp"
#include "pictures/picture.hpp"
#include "platform/services.hpp"
#include "shell/settings.hpp"
#include "texts/text_slots.hpp"
#include "turbine/report_answers.hpp"
#include "turbine/turbine_context.hpp"
#include "turbine/turbine_dialogue.hpp"
#include "turbine/turbine_settings.hpp"

namespace hydro {

struct Session {
  explicit Session(Services& s) : services(s) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Services& services;
  Settings settings;
  TurbineSettings turbineSettings;
  TextSlots texts;
  PictureSet pictures;
  HydraulicsState hydraulics;
  TurbineDialogue turbine;
  ReportAnswers report;
  TransmissionLine line;
  std::string menuChoice;
  // What a PDF report adds after its drawings (set by the command line's flow record).
  ReportChartPages reportChartPages;
  // The path of the data file whose start-up integrity test failed; the run then ends through
  // the quit screen with a fault status.
  std::string failedIntegrityTest;
  // How the end of such a run is reported: "./txt.txt: integrity test failed".
  std::string integrityTestReport() const {
    return failedIntegrityTest + ": integrity test failed";
  }
};

}  // namespace hydro
