// PDF output in a build without the PDF library.
#include "platform/printer/pdf/pdf_document.hpp"
#include "platform/printer/printer_error.hpp"

namespace hydro {

bool pdfOutputBuiltIn() {
  return false;
}

std::string pdfDocument(const PrintJob&) {
  throw PrinterError(kDeviceUnavailable, {}, "PDF output is not built in");
}

}  // namespace hydro
