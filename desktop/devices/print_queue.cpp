/*
 * Runs lp with the job's settings as arguments and the PDF as its input, then turns the way the
 * run ended into Done or a Failure with a reason.
 */
#include "desktop/devices/print_queue.h"

#include <string>
#include <vector>

#include "system/file_writer.h"
#include "system/program_launch.h"

namespace tavoli {

Outcome<> SubmitToPrintQueue(const PrintQueueJob& job, std::string_view pdf) {
  std::vector<std::string> arguments = {"-d", job.queue.toStdString(), "-n", std::to_string(job.copies)};
  // Options are added only when set, leaving the rest to the queue. Two collated copies with no
  // sides or title give -d, the queue, -n 2 and -o collate=true.
  if (job.collate) arguments.insert(arguments.end(), {"-o", "collate=true"});
  if (!job.sides.isEmpty()) arguments.insert(arguments.end(), {"-o", "sides=" + job.sides.toStdString()});
  if (!job.title.isEmpty()) arguments.insert(arguments.end(), {"-t", job.title.toStdString()});
  const ProgramRun run = RunWithInput("lp", arguments, pdf);
  // Only a normal exit has an exit status to judge; the other endings return from here.
  switch (run.ending) {
    case ProgramRun::Ending::Exited: break;
    case ProgramRun::Ending::NotFound: return Failure{"找不到列印程式 lp"};
    case ProgramRun::Ending::NotStarted:
      return Failure{"無法執行列印程式 lp：" + SystemErrorText(run.error)};
    case ProgramRun::Ending::Killed: return Failure{"列印程式 lp 中途被終止"};
    case ProgramRun::Ending::Failed: return Failure{SystemErrorText(run.error)};
  }
  if (run.exitStatus == 0) return Done{};
  // lp's own first line says why the queue refused the job (no such printer, scheduler stopped).
  if (!run.errorLine.empty()) return Failure{run.errorLine};
  return Failure{"列印系統不接受這份工作"};
}

}  // namespace tavoli
