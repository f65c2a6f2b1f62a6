// PDF output in a build made without cairo (not installed, or HYDRO_PDF off): every PDF sink
// is unavailable. Install libcairo2-dev and rebuild for PDF reports.
#include "platform/printer/pdf/pdf_document.hpp"
#include "platform/printer/printer_error.hpp"

namespace hydro {

bool pdfOutputBuiltIn() {
  return false;
}

std::string pdfDocument(const PrintJob&) {
  throw PrinterError(kDeviceUnavailable, {},
                     "PDF output is not built in: install libcairo2-dev and rebuild");
}

}  // namespace hydro
