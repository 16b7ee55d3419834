#pragma once
// The columns a line of UTF-8 text takes where it is shown: each character its Big5 width (ASCII
// one, any other two), a tab up to the next multiple of 8.
#include <cstddef>
#include <string_view>

#include "core/utf8.h"

namespace tavoli::testing {

inline int ShownColumns(std::string_view line) {
  int column = 0;
  std::size_t pos = 0;
  while (pos < line.size()) {
    const std::string_view glyph = NextGlyph(line, pos);
    column = glyph == "\t" ? (column / 8 + 1) * 8 : column + GlyphWidth(glyph);
  }
  return column;
}

}  // namespace tavoli::testing
