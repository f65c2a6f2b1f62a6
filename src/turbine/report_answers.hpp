// The two answers of the report questions, kept for the run.
#pragma once

#include <string>

namespace hydro {

struct ReportAnswers {
  std::string printAnswer;        // "o" once a yes has been mapped; the turbine entry sets "N"
  std::string printerPort = "1";  // only "LPT2" and "lpt2" choose the second printer
};

}  // namespace hydro
