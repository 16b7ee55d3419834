/*
 * Formats numbers and blanks into text for any TextWriter, and lets an export write to the console
 * through the TextOutput interface.
 */
#include "console/terminal/console_layer.h"

#include <cstdio>
#include <string>

namespace tavoli {

void TextWriter::WriteBlanks(int count) {
  // A negative count would turn into a huge string length.
  if (count > 0) WriteText(std::string(count, ' '));
}

void TextWriter::WriteNumber(long long value, int width) {
  char buffer[48];
  // A negative width would make printf align to the left, hence the 0.
  std::snprintf(buffer, sizeof buffer, "%*lld", width < 0 ? 0 : width, value);
  WriteText(buffer);
}

void TextWriter::WriteDecimal(long double value, int width, int decimals) {
  char buffer[96];
  // A negative precision would count as none given and print six decimals.
  std::snprintf(buffer, sizeof buffer, "%*.*Lf", width < 0 ? 0 : width, decimals < 0 ? 0 : decimals,
                value);
  WriteText(buffer);
}

void ConsoleLayer::Brighten() {
  if (Colour() < 8) SetColour(Colour() + 8);
}

namespace {

// Lines of an output shown on the console they were asked from.
class ScreenTextOutput : public TextOutput {
 public:
  // Holds only a reference, so the console must outlive the output.
  explicit ScreenTextOutput(ConsoleLayer& console) : console_(console) {}
  void WriteText(std::string_view utf8) override { console_.WriteText(utf8); }
  void WriteLineBreak() override { console_.WriteLineBreak(); }
  Outcome<> Close() override {
    console_.Flush();
    return {};
  }

 private:
  ConsoleLayer& console_;
};

}  // namespace

std::unique_ptr<TextOutput> ConsoleLayer::OpenScreenOutput() {
  return std::make_unique<ScreenTextOutput>(*this);
}

}  // namespace tavoli
