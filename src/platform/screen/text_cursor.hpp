// The line-input cursor as the interactive front-ends draw it: a steady underline over the two
// rows below the glyphs' baseline, in the colour of the text just typed or prompted before it.
// It does not blink: every blink would wake an idle wait to draw the whole screen again.
#pragma once

#include "platform/screen/screen.hpp"

namespace hydro {

inline constexpr int kCursorTop = 14, kCursorHeight = 2;

struct TextCursor {
  bool visible = false;
  int row = 1, column = 1, colour = 15;
  bool operator==(const TextCursor&) const = default;
};

// Where and in which colour the cursor of the screen shows (kept inside the text area).
inline TextCursor cursorOf(const Screen& screen) {
  TextCursor c;
  c.visible = screen.cursorVisible;
  c.row = onGridRow(screen.cursorRow);
  c.column = onGridColumn(screen.cursorColumn);
  if (c.column > 1 && screen.cell(c.row, c.column - 1).printed)
    c.colour = screen.cell(c.row, c.column - 1).colour;
  return c;
}

}  // namespace hydro
