// The studio page's way into the program: the calculations behind one exported function, which
// takes a request record and answers with a record (see calc/studio_answer.hpp). The page
// opens the studio once and keeps it; each answer is the page's to free.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "calc/json_record.hpp"
#include "calc/studio_answer.hpp"
#include "platform/files/data_folder.hpp"

namespace {

char* copyForThePage(const std::string& text) {
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy) std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE hydro::calc::StudioCore* hydro_studio_open() {
  return new hydro::calc::StudioCore(hydro::DataFiles({hydro::kPreloadedDataFolder}));
}

// The answer to one request, as UTF-8 the page frees with free().
EMSCRIPTEN_KEEPALIVE char* hydro_calculate(hydro::calc::StudioCore* studio, const char* request) {
  try {
    return copyForThePage(studio->answer(request));
  } catch (const std::exception& fault) {
    hydro::calc::CaseRecord record;
    record.caseNumber = 1;
    record.error = hydro::calc::CaseError{std::nullopt,
                                          std::string("the calculation failed: ") + fault.what()};
    return copyForThePage(hydro::calc::jsonRecord(record));
  }
}

}  // extern "C"
