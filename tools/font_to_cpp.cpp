// Build-time converter: reads a packaged PC console font (PSF1 or PSF2, gzip-compressed) and
// writes the glyph table of the 256 code page 437 characters as C++ source, each character
// looked up through the font's Unicode table.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/console/cp437.hpp"

namespace {

std::vector<std::uint8_t> readGz(const char* path) {
  std::vector<std::uint8_t> data;
  gzFile f = gzopen(path, "rb");
  if (!f) return data;
  std::uint8_t buf[65536];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) data.insert(data.end(), buf, buf + n);
  gzclose(f);
  return data;
}

std::uint32_t le32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) | (static_cast<std::uint32_t>(d[at + 3]) << 24);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: font_to_cpp FONT.psf.gz OUT.cpp\n");
    return 2;
  }
  std::vector<std::uint8_t> d = readGz(argv[1]);
  if (d.size() < 4) {
    std::fprintf(stderr, "font_to_cpp: cannot read %s\n", argv[1]);
    return 1;
  }
  std::size_t glyphStart = 0, glyphCount = 0, glyphBytes = 0, height = 0, tableStart = 0;
  bool psf2 = false, hasTable = false;
  if (d[0] == 0x36 && d[1] == 0x04) {
    glyphCount = (d[2] & 1) ? 512 : 256;
    hasTable = (d[2] & 2) != 0;
    glyphBytes = height = d[3];
    glyphStart = 4;
  } else if (le32(d, 0) == 0x864ab572u) {
    psf2 = true;
    glyphStart = le32(d, 8);
    hasTable = (le32(d, 12) & 1) != 0;
    glyphCount = le32(d, 16);
    glyphBytes = le32(d, 20);
    height = le32(d, 24);
    if (le32(d, 28) != 8) {
      std::fprintf(stderr, "font_to_cpp: the font must be 8 pixels wide\n");
      return 1;
    }
  } else {
    std::fprintf(stderr, "font_to_cpp: not a PSF font\n");
    return 1;
  }
  if (height != 16) {
    std::fprintf(stderr, "font_to_cpp: the font must be 16 pixels high\n");
    return 1;
  }
  tableStart = glyphStart + glyphCount * glyphBytes;
  std::map<char32_t, std::size_t> byCodePoint;
  if (hasTable) {
    std::size_t at = tableStart;
    for (std::size_t g = 0; g < glyphCount && at < d.size(); ++g) {
      if (psf2) {
        bool inSequence = false;
        while (at < d.size() && d[at] != 0xFF) {
          if (d[at] == 0xFE) {
            inSequence = true;
            ++at;
            continue;
          }
          std::size_t len = 1;
          std::string_view rest(reinterpret_cast<const char*>(d.data() + at), d.size() - at);
          char32_t cp = hydro::decodeUtf8(rest, len);
          if (!inSequence) byCodePoint.emplace(cp, g);
          at += len;
        }
        ++at;
      } else {
        bool inSequence = false;
        while (at + 1 < d.size()) {
          unsigned v = d[at] | (d[at + 1] << 8);
          at += 2;
          if (v == 0xFFFF) break;
          if (v == 0xFFFE) {
            inSequence = true;
            continue;
          }
          if (!inSequence) byCodePoint.emplace(v, g);
        }
      }
    }
  }
  FILE* out = std::fopen(argv[2], "w");
  if (!out) return 1;
  std::fprintf(out, "// Generated at build time from the packaged VGA console font.\n");
  std::fprintf(out, "#include \"platform/screen/glyphs.hpp\"\n\nnamespace hydro {\nnamespace {\n");
  std::fprintf(out, "const Glyph kGlyphs[256] = {\n");
  int missing = 0;
  for (int b = 0; b < 256; ++b) {
    char32_t cp = hydro::cp437ToUnicode(static_cast<std::uint8_t>(b));
    std::size_t g = 0;
    bool found = true;
    if (hasTable) {
      auto it = byCodePoint.find(cp);
      if (it == byCodePoint.end()) {
        found = false;
        ++missing;
      } else {
        g = it->second;
      }
    } else {
      g = static_cast<std::size_t>(b);
    }
    std::fprintf(out, "  {{");
    for (int r = 0; r < 16; ++r) {
      unsigned v = found && b != 0 && b != 32 ? d[glyphStart + g * glyphBytes + r] : 0;
      std::fprintf(out, "0x%02x%s", v, r < 15 ? "," : "");
    }
    std::fprintf(out, "}},\n");
  }
  std::fprintf(out, "};\n}  // namespace\n\n");
  std::fprintf(out, "const Glyph& glyphFor(std::uint8_t byte) { return kGlyphs[byte]; }\n\n}  // namespace hydro\n");
  std::fclose(out);
  if (missing) std::fprintf(stderr, "font_to_cpp: %d characters not in the font, left blank\n", missing);
  return 0;
}
