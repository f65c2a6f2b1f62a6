// The picture file reader over arbitrary text: every picture of the program either loads
// within its store or stops the run with one of the reader's own faults.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "pictures/picture_io.hpp"
#include "platform/fault.hpp"

namespace {

using hydro::Picture;

const std::set<std::string> kReaderFaults = {"Input past end of file", "Subscript out of range",
                                             "Overflow", "Illegal function call",
                                             hydro::kBadFileFormat};

[[noreturn]] void fail(const Picture& p, const std::string& why) {
  std::fprintf(stderr, "picture %s: %s\n", p.baseName.c_str(), why.c_str());
  std::abort();
}

// A loaded picture holds records 1 to count - 1 of each kind.
void checkCounts(const Picture& p) {
  const auto within = [](hydro::Integer count, int capacity) {
    return count >= 1 && count - 1 <= capacity;
  };
  if (!within(p.lineCount, p.store->lineCapacity())) fail(p, "line count beyond the store");
  if (!within(p.circleCount, p.store->circleCapacity())) fail(p, "circle count beyond the store");
  if (!within(p.arcCount, p.store->arcCapacity())) fail(p, "arc count beyond the store");
}

void loadInto(Picture& p, const std::string& text) {
  try {
    hydro::loadPictureFromText(p, text);
  } catch (const hydro::RuntimeFault& fault) {
    if (!kReaderFaults.count(fault.what()))
      fail(p, std::string("unexpected fault: ") + fault.what());
    return;
  }
  checkCounts(p);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Every store has its own capacities; the three pictures of store A share one.
  auto pictures = std::make_unique<hydro::PictureSet>();
  for (Picture* p : {&pictures->logo, &pictures->hydr, &pictures->debit, &pictures->devers,
                     &pictures->canal, &pictures->domm, &pictures->tup, &pictures->tu6})
    loadInto(*p, text);
  return 0;
}
