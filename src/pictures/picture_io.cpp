// Reading picture files: a plain run of whole numbers forming 900 line, 901 circle, 902 arc
// and 903 end records.
#include "pictures/picture_io.hpp"

#include <string_view>
#include <vector>

#include "platform/base/fault.hpp"
#include "platform/console/number_input.hpp"
#include "platform/files/input_limits.hpp"

namespace hydro {
namespace {

constexpr Integer kLineCode = 900;
constexpr Integer kCircleCode = 901;
constexpr Integer kArcCode = 902;
constexpr Integer kEndCode = 903;

// Numbers one after another, whatever separates them: commas, blanks and line ends in any
// mix. An item is read the way a numeric file read of the old console reads it: by the
// leading-number rule, so an item of letters only reads as 0 and "7.5" reads as 7.5, which
// then goes to the 16-bit field rounded to the nearest whole number (halves to even).
class NumberReader {
 public:
  NumberReader(std::string_view text, std::string fileName) : name_(std::move(fileName)) {
    // A DOS text file ends at its first end-of-file mark (Ctrl-Z).
    text_ = text.substr(0, text.find('\x1a'));
    // Letters read as numbers (0), but bytes that no text holds mean that the file is not a
    // picture at all: it would draw nothing without a word.
    for (char c : text_)
      if (!isTextByte(c)) throw RuntimeFault(kBadFileFormat, name_);
  }

  bool atEnd() {
    skipSeparators();
    return position_ >= text_.size();
  }

  Integer next() {
    if (atEnd()) throw RuntimeFault("Input past end of file", name_);
    std::size_t start = position_;
    while (position_ < text_.size() && !isSeparator(text_[position_])) ++position_;
    double value = leadingNumber(text_.substr(start, position_ - start));
    if (!fitsInteger(value)) throw RuntimeFault("Overflow", name_);
    return toInteger(value);
  }

  const std::string& name() const { return name_; }

 private:
  static bool isTextByte(char c) {
    auto byte = static_cast<unsigned char>(c);
    return (byte >= ' ' && byte < 0x7F) || isSeparator(c);
  }
  static bool isSeparator(char c) {
    return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
  }
  void skipSeparators() {
    while (position_ < text_.size() && isSeparator(text_[position_])) ++position_;
  }

  std::string_view text_;
  std::size_t position_ = 0;
  std::string name_;
};

// The record the count points at; storing past the store's capacity stops the run.
template <typename Record>
Record& recordAt(std::vector<Record>& records, Integer index, const std::string& fileName) {
  if (index < 1 || static_cast<std::size_t>(index) >= records.size())
    throw RuntimeFault("Subscript out of range", fileName);
  return records[static_cast<std::size_t>(index)];
}

void startLoad(Picture& picture) {
  picture.lineCount = 1;
  picture.circleCount = 1;
  picture.arcCount = 1;
}

// Each field is read, then stored: a record beyond the store's capacity fails at its first
// field.
void readLine(NumberReader& in, Picture& picture) {
  Integer x1 = in.next();
  LineRecord& r = recordAt(picture.store->lines, picture.lineCount, in.name());
  r.x1 = x1;
  r.y1 = in.next();
  r.x2 = in.next();
  r.y2 = in.next();
  r.colour = in.next();
  ++picture.lineCount;
}

void readCircle(NumberReader& in, Picture& picture) {
  Integer x = in.next();
  CircleRecord& r = recordAt(picture.store->circles, picture.circleCount, in.name());
  r.x = x;
  r.y = in.next();
  r.radius = in.next();
  r.colour = in.next();
  ++picture.circleCount;
}

void readArc(NumberReader& in, Picture& picture) {
  Integer x = in.next();
  ArcRecord& r = recordAt(picture.store->arcs, picture.arcCount, in.name());
  r.x = x;
  r.y = in.next();
  r.radius = in.next();
  r.startAngle = in.next();
  r.endAngle = in.next();
  r.colour = in.next();
  ++picture.arcCount;
}

// The first record code is read even from an empty file; after each record the end of the
// file ends the picture as the end code does. Numbers that are no record code are skipped, but
// a file of nothing else (text that is not a picture at all) would draw nothing without a word.
void readRecords(Picture& picture, std::string_view text) {
  NumberReader in(text, fileNameOf(picture));
  bool recordRead = false, codeSkipped = false;
  do {
    Integer code = in.next();
    if (code == kEndCode) break;
    if (code == kLineCode) {
      readLine(in, picture);
      recordRead = true;
    } else if (code == kCircleCode) {
      readCircle(in, picture);
      recordRead = true;
    } else if (code == kArcCode) {
      readArc(in, picture);
      recordRead = true;
    } else {
      codeSkipped = true;
    }
  } while (!in.atEnd());
  if (codeSkipped && !recordRead) throw RuntimeFault(kBadFileFormat, in.name());
}

}  // namespace

std::string fileNameOf(const Picture& picture) {
  return picture.baseName + ".vkt";
}

void loadPicture(Picture& picture, const DataFiles& files) {
  startLoad(picture);
  std::string text = files.read(fileNameOf(picture), kPictureFileLimitBytes);
  readRecords(picture, text);
}

void loadPictureFromText(Picture& picture, const std::string& text) {
  startLoad(picture);
  readRecords(picture, text);
}

void showLogo(PictureSet& pictures, const DataFiles& files, Console& console) {
  Picture& logo = pictures.logo;
  startLoad(logo);
  std::string text = files.read(fileNameOf(logo), kPictureFileLimitBytes);
  console.clear();
  readRecords(logo, text);
  drawPicture(logo, console);
}

}  // namespace hydro
