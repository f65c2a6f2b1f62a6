// Reading PDF documents back with the Debian tools (poppler-utils, qpdf): the text of each
// page as printed lines, the document information, and the structure check.
#pragma once

#include <string>
#include <vector>

#include "support/shell_command.hpp"

namespace hydro::test {

// A field of pdfinfo ("Title", "Pages", "Page size", ...), "" when it is missing.
std::string pdfInfoField(const std::string& path, const std::string& field);

// The printed lines of each page but the last `drawingPages` (UTF-8, trailing blanks removed,
// no blank lines before the first or after the last line of a page), read in the columns of
// the printed text.
std::vector<std::vector<std::string>> pdfTextPages(const std::string& path, int drawingPages);

// The whole text of one page (1..N) as pdftotext lays it out.
std::string pdfPageText(const std::string& path, int page);

// The language the document's catalog gives (its /Lang, as qpdf reads the latest revision), ""
// when it gives none.
std::string pdfLanguage(const std::string& path);

// True when qpdf finds no fault in the file.
bool pdfIsSound(const std::string& path);

// Splits text into lines (LF or CR LF), cuts trailing blanks and the blank lines before the
// first and after the last line.
std::vector<std::string> printedLines(const std::string& text);

}  // namespace hydro::test
