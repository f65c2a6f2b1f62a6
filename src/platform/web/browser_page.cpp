/*
 * Passes the program's output to the JavaScript object Module.hydro and brings key codes back.
 * Strings cross as addresses in the program's memory, and the snippets decode them before the
 * page's method is called. No state is kept here. Waiting and reading are separate steps:
 * waitForKey reports no key, so takeKey has to be called after it.
 */
#include "platform/web/browser_page.hpp"

#include <emscripten.h>

#include "platform/screen/screen.hpp"

namespace hydro::web {
namespace {

// The page side is Module.hydro, set up by page/page.js before the program starts.
EM_JS(void, jsShowFrame, (const std::uint32_t* pixels, int width, int height),
      { Module.hydro.showFrame(pixels, width, height); });
EM_JS(void, jsShowText, (const char* rows), { Module.hydro.showText(UTF8ToString(rows)); });
EM_JS(void, jsShowCursor, (int visible, int row, int column),
      { Module.hydro.showCursor(!!visible, row, column); });
EM_JS(int, jsTakeKey, (), { return Module.hydro.takeKey(); });
// The await suspends the C++ caller while the browser's event loop runs on, so key events can
// arrive meanwhile. The 0 is the same after a key and after a timeout.
EM_ASYNC_JS(int, jsWaitForKey, (double timeoutMs), {
  await Module.hydro.waitForKey(timeoutMs);
  return 0;
});
EM_JS(void, jsNoteWait, (const char* kind, int pauseSeconds),
      { Module.hydro.noteWait(UTF8ToString(kind), pauseSeconds); });
// HEAPU32 counts in 4-byte units, hence the shift: an array at address 4096 starts at index 1024,
// its second pointer at 1025. The slice copies the bytes, so the page's copy outlives the caller's
// string; the explicit count lets them contain zeros.
EM_JS(void, jsShowReport,
      (const char* port, const char* bytes, int byteCount, const char* text,
       const char* const* drawings, int drawingCount),
      {
        const svgs = [];
        for (let i = 0; i < drawingCount; ++i)
          svgs.push(UTF8ToString(HEAPU32[(drawings >> 2) + i]));
        Module.hydro.showReport(UTF8ToString(port), HEAPU8.slice(bytes, bytes + byteCount),
                                UTF8ToString(text), svgs);
      });
EM_JS(void, jsLanguageChosen, (const char* tag),
      { Module.hydro.languageChosen(UTF8ToString(tag)); });
EM_JS(void, jsShowEnd, (const char* faultReport),
      { Module.hydro.showEnd(UTF8ToString(faultReport)); });

const char* kindName(WaitKind kind) {
  switch (kind) {
    case WaitKind::Line:
      return "line";
    case WaitKind::Key:
      return "key";
    case WaitKind::Pause:
      return "pause";
  }
  return "key";
}

}  // namespace

void showFrame(const std::uint32_t* rgbaPixels) {
  jsShowFrame(rgbaPixels, kScreenWidth, kScreenHeight);
}

void showText(const std::string& rows) {
  jsShowText(rows.c_str());
}

void showCursor(const TextCursor& cursor) {
  jsShowCursor(cursor.visible, cursor.row, cursor.column);
}

int takeKey() {
  return jsTakeKey();
}

void waitForKey(double timeoutMs) {
  (void)jsWaitForKey(timeoutMs);
}

void languageChosen(const std::string& tag) {
  jsLanguageChosen(tag.c_str());
}

void noteWait(WaitKind kind, int pauseSeconds) {
  jsNoteWait(kindName(kind), pauseSeconds);
}

void showReport(const std::string& port, const std::string& printerBytes, const std::string& text,
                const std::vector<std::string>& drawings) {
  // These pointers borrow from `drawings` and are needed only until the call returns, as the
  // snippet decodes each one into a JavaScript string.
  std::vector<const char*> texts;
  for (const std::string& drawing : drawings) texts.push_back(drawing.c_str());
  jsShowReport(port.c_str(), printerBytes.data(), static_cast<int>(printerBytes.size()),
               text.c_str(), texts.data(), static_cast<int>(texts.size()));
}

void showEnd(const std::string& faultReport) {
  jsShowEnd(faultReport.c_str());
}

}  // namespace hydro::web
