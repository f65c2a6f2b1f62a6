// Build-time converter: reads a packaged PC console font (PSF1 or PSF2, gzip-compressed) and
// writes the glyph table of the 256 code page 437 characters as C++ source, each character
// looked up through the font's Unicode table.
//
// The main font (Uni2-VGA16) lacks the symbols of bytes 1-31 and 127, four block elements and
// the dark shade, and it stands in for every double-line box character with the single-line
// one. A glyph that a font lists under a character only as a stand-in (the character is not
// the first one of the glyph's list) is therefore taken only when no font has the glyph of
// its own: the companion fonts of the same package (the VGA-styled FullCyrSlav-VGA16, then
// Ethiopian-Fixed16 for the two side triangles) are searched for it first.
//
// usage: font_to_cpp MAIN.psf.gz OUT.cpp [COMPANION.psf.gz ...]
// Without companions named, the default ones are taken from the main font's directory.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/cp437.hpp"

namespace {

constexpr std::size_t kGlyphHeight = 16;
const char* const kDefaultCompanions[] = {"FullCyrSlav-VGA16.psf.gz", "Ethiopian-Fixed16.psf.gz"};

std::vector<std::uint8_t> readGz(const std::string& path) {
  std::vector<std::uint8_t> data;
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) return data;
  std::uint8_t buf[65536];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) data.insert(data.end(), buf, buf + n);
  gzclose(f);
  return data;
}

std::uint32_t le32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) |
         (static_cast<std::uint32_t>(d[at + 3]) << 24);
}

struct Font {
  std::string path;
  std::vector<std::uint8_t> data;
  std::size_t glyphStart = 0, glyphBytes = 0, glyphCount = 0;
  bool hasTable = false;
  std::map<char32_t, std::size_t> own;      // the character is the first one its glyph lists
  std::map<char32_t, std::size_t> standIn;  // the glyph only stands in for the character

  const std::uint8_t* glyph(std::size_t g) const {
    return data.data() + glyphStart + g * glyphBytes;
  }
};

// Reads the Unicode table: for each glyph, its characters up to the terminator; sequences of
// combining characters (after the sequence marker) are not single characters and are skipped.
void readTable(Font& f, bool psf2) {
  const std::vector<std::uint8_t>& d = f.data;
  std::size_t at = f.glyphStart + f.glyphCount * f.glyphBytes;
  for (std::size_t g = 0; g < f.glyphCount && at < d.size(); ++g) {
    bool inSequence = false, first = true;
    auto note = [&](char32_t cp) {
      if (inSequence) return;
      (first ? f.own : f.standIn).emplace(cp, g);
      first = false;
    };
    if (psf2) {
      while (at < d.size() && d[at] != 0xFF) {
        if (d[at] == 0xFE) {
          inSequence = true;
          ++at;
          continue;
        }
        std::size_t len = 1;
        std::string_view rest(reinterpret_cast<const char*>(d.data() + at), d.size() - at);
        note(hydro::decodeUtf8(rest, len));
        at += len;
      }
      ++at;
    } else {
      while (at + 1 < d.size()) {
        unsigned v = d[at] | (d[at + 1] << 8);
        at += 2;
        if (v == 0xFFFF) break;
        if (v == 0xFFFE) {
          inSequence = true;
          continue;
        }
        note(v);
      }
    }
  }
}

// Returns the font, or nothing (with the reason in `error`) when it is not an 8 x 16 PSF font.
std::optional<Font> loadFont(const std::string& path, std::string& error) {
  Font f;
  f.path = path;
  f.data = readGz(path);
  const std::vector<std::uint8_t>& d = f.data;
  if (d.size() < 32) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  bool psf2 = false;
  std::size_t height = 0;
  if (d[0] == 0x36 && d[1] == 0x04) {
    f.glyphCount = (d[2] & 1) ? 512 : 256;
    f.hasTable = (d[2] & 2) != 0;
    f.glyphBytes = height = d[3];
    f.glyphStart = 4;
  } else if (le32(d, 0) == 0x864ab572u) {
    psf2 = true;
    f.glyphStart = le32(d, 8);
    f.hasTable = (le32(d, 12) & 1) != 0;
    f.glyphCount = le32(d, 16);
    f.glyphBytes = le32(d, 20);
    height = le32(d, 24);
    if (le32(d, 28) != 8) {
      error = path + ": the font must be 8 pixels wide";
      return std::nullopt;
    }
  } else {
    error = path + ": not a PSF font";
    return std::nullopt;
  }
  if (height != kGlyphHeight || f.glyphBytes != kGlyphHeight) {
    error = path + ": the font must be 16 pixels high";
    return std::nullopt;
  }
  if (f.glyphStart + f.glyphCount * f.glyphBytes > d.size()) {
    error = path + ": the font is cut short";
    return std::nullopt;
  }
  if (f.hasTable) readTable(f, psf2);
  return f;
}

std::string directoryOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

struct Choice {
  const Font* font = nullptr;
  std::size_t glyph = 0;
};

// The glyph for a code page 437 byte: the first font that has it as its own glyph, else the
// first that has a stand-in. A font without a Unicode table is in code page order already.
std::optional<Choice> choose(const std::vector<Font>& fonts, std::uint8_t byte) {
  char32_t cp = hydro::cp437ToUnicode(byte);
  if (!fonts.front().hasTable) return Choice{&fonts.front(), byte};
  for (const Font& f : fonts)
    if (auto it = f.own.find(cp); it != f.own.end()) return Choice{&f, it->second};
  for (const Font& f : fonts)
    if (auto it = f.standIn.find(cp); it != f.standIn.end()) return Choice{&f, it->second};
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: font_to_cpp MAIN.psf.gz OUT.cpp [COMPANION.psf.gz ...]\n");
    return 2;
  }
  std::string error;
  std::vector<Font> fonts;
  if (auto main = loadFont(argv[1], error)) {
    fonts.push_back(std::move(*main));
  } else {
    std::fprintf(stderr, "font_to_cpp: %s\n", error.c_str());
    return 1;
  }
  std::vector<std::string> companions(argv + 3, argv + argc);
  if (companions.empty())
    for (const char* name : kDefaultCompanions)
      companions.push_back(directoryOf(argv[1]) + "/" + name);
  for (const std::string& path : companions) {
    if (auto f = loadFont(path, error); f && f->hasTable)
      fonts.push_back(std::move(*f));
    else
      std::fprintf(stderr, "font_to_cpp: companion font %s left out\n", path.c_str());
  }

  FILE* out = std::fopen(argv[2], "w");
  if (!out) {
    std::fprintf(stderr, "font_to_cpp: cannot write %s\n", argv[2]);
    return 1;
  }
  std::fprintf(out, "// Generated at build time from the packaged VGA console fonts.\n");
  std::fprintf(out, "#include \"platform/screen/glyphs.hpp\"\n\nnamespace hydro {\nnamespace {\n");
  std::fprintf(out, "const Glyph kGlyphs[256] = {\n");
  std::string missing, standIns;
  for (int b = 0; b < 256; ++b) {
    auto byte = static_cast<std::uint8_t>(b);
    // Byte 0, the blank and the no-break blank show nothing whatever the font draws there.
    bool blank = b == 0 || b == ' ' || b == 255;
    std::optional<Choice> choice = blank ? std::nullopt : choose(fonts, byte);
    if (!blank && !choice) missing += " " + std::to_string(b);
    if (choice && fonts.front().hasTable && !choice->font->own.count(hydro::cp437ToUnicode(byte)))
      standIns += " " + std::to_string(b);
    std::fprintf(out, "  {{");
    for (std::size_t r = 0; r < kGlyphHeight; ++r) {
      unsigned v = choice ? choice->font->glyph(choice->glyph)[r] : 0;
      std::fprintf(out, "0x%02x%s", v, r + 1 < kGlyphHeight ? "," : "");
    }
    std::fprintf(out, "}},\n");
  }
  std::fprintf(out, "};\n}  // namespace\n\n");
  std::fprintf(out,
               "const Glyph& glyphFor(std::uint8_t byte) { return kGlyphs[byte]; }\n\n}  // "
               "namespace hydro\n");
  if (std::fclose(out) != 0) {
    std::fprintf(stderr, "font_to_cpp: cannot write %s\n", argv[2]);
    return 1;
  }
  if (!standIns.empty())
    std::fprintf(stderr, "font_to_cpp: stand-in glyphs for bytes%s\n", standIns.c_str());
  if (!missing.empty())
    std::fprintf(stderr, "font_to_cpp: bytes%s are not in the fonts, left blank\n",
                 missing.c_str());
  return 0;
}
