// A recorded drawing as an SVG document, inked as the PDF sheet prints it: the same greys and
// line weights, the labels on their white text cells, the grey frame. Its size is the size the
// drawing takes on the sheet, so that a page printed from a browser matches the PDF.
#pragma once

#include <cstddef>
#include <string>

#include "platform/printer/print_job.hpp"

namespace hydro {

// `drawingsOnPage` is how many drawings share the A4 page (it sets the size and line weights).
std::string svgOfDrawing(const VectorDrawing& drawing, std::size_t drawingsOnPage);

}  // namespace hydro
