#include "shell/reference_list.hpp"

namespace hydro {

// Each line starts in column 5, so it keeps to 75 characters. Where an order number, a page
// count, a price or an address is not known for certain, the line says where to ask.
const std::array<std::string, 10>& referenceLines() {
  static const std::array<std::string, 10> lines{
      // first manual: title, authors and year; order number, pages and price; publisher;
      // street; town and country
      "Micro-Hydro Design Manual, A. Harvey with A. Brown et al., 1993",
      "ISBN, number of pages and price: ask the publisher",
      "Intermediate Technology Publications",
      "Street address on request; order through the publisher or a bookseller",
      "London (postal code on request), United Kingdom",
      // second manual: title, author and year; catalogue number, pages and price; where it
      // is obtained; street, postal code and town; country
      "Layman's Guidebook on how to develop a small hydro site, C. Penche, 1998",
      "Catalogue number, number of pages and price: on request",
      "European Commission (DG XVII) / European Small Hydropower Association",
      "European Commission: Brussels; street and postal code on request",
      "Belgium",
  };
  return lines;
}

}  // namespace hydro
