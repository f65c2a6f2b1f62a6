// A print job as a PDF document: A4 portrait pages of the text lines as printed (66 lines a
// page, in a monospace font, with "page N / M" at the foot), then a page with the job's
// drawings in black on white.
#pragma once

#include <string>

#include "platform/printer/print_job.hpp"

namespace hydro {

// False in a build without the PDF library: every PDF sink is then unavailable.
bool pdfOutputBuiltIn();

// The bytes of the document. Throws PrinterError: "Device unavailable" when PDF output is not
// built in or its font is not installed, "Device fault" when the document cannot be made.
std::string pdfDocument(const PrintJob& job);

}  // namespace hydro
