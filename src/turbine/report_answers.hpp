// The two answers of the report questions.
#pragma once

#include <string>

namespace hydro {

struct ReportAnswers {
  std::string printAnswer;
  std::string printerPort = "1";
};

}  // namespace hydro
