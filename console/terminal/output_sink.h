#pragma once
// Where the console's month grids and whole-year text go when the user asks for them: a file or
// the printer "prn" (the default print queue, reached through lp). Both get Big5 lines ended by
// CR LF. The text is collected while it is written and delivered whole by Close, so a failure
// anywhere (a file that cannot be created or written, a print queue that is missing or refuses
// the job) is known before anything is reported as written.
#include <memory>
#include <string>

#include "console/terminal/console_layer.h"

namespace tavoli {

// The file is written by the almanac's Big5 writer (almanac/text_file.h): whole under a temporary
// name and renamed, or in place for a device, a pipe or a file whose links and owner must stay;
// a file the user may not write is refused and left as it was.
// Its failure names the file as shownName (the name as typed, when path holds it in other bytes).
std::unique_ptr<TextOutput> OpenFileSink(const std::string& path, const std::string& shownName = {});
// `program` is looked up on PATH and run without a shell, with the text on its standard input
// (system/program_launch.h); a refusal is told with the first line of its own message.
std::unique_ptr<TextOutput> OpenPrinterSink(const std::string& program = "lp");
// An empty name is the printer, anything else a file name (with its path).
std::unique_ptr<TextOutput> OpenOutputSink(const std::string& name);

// Closes the output. When it did not arrive, writes its failure on row 24 and a key prompt on
// row 25, waits for one key and answers false; the caller then goes back to its screen.
bool FinishOutput(ConsoleLayer& console, TextOutput& output);

}  // namespace tavoli
