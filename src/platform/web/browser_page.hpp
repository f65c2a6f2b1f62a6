// The page the browser edition runs in, as the program reaches it: the canvas, the mirrored
// text, the key queue, the printed reports and the end of the run. The page side lives in
// page/page.js.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/frontend.hpp"
#include "platform/screen/text_cursor.hpp"

namespace hydro::web {

// Puts a 640 x 480 frame of RGBA pixels on the canvas.
void showFrame(const std::uint32_t* rgbaPixels);
// Mirrors the 30 text rows (UTF-8, one row a line) and the cursor into the page.
void showText(const std::string& rows);
void showCursor(const TextCursor& cursor);

// The next key the page has queued (see browser_keys.hpp), kNoBrowserKey when there is none.
int takeKey();
// Blocks until the page queues a key or `timeoutMs` passes (negative: no timeout).
void waitForKey(double timeoutMs);

// Tells the page that the console waits (tests record the screen at each wait).
void noteWait(WaitKind kind, int pauseSeconds);

// The run's language is chosen: the page's link to the studio carries it.
void languageChosen(const std::string& tag);

// A printed report: its port, the bytes the printer received, the same report as text, and
// its drawings as SVG documents.
void showReport(const std::string& port, const std::string& printerBytes, const std::string& text,
                const std::vector<std::string>& drawings);

// The end of the run: a fatal fault's report (empty after the quit screen).
void showEnd(const std::string& faultReport);

}  // namespace hydro::web
