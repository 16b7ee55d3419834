#include "desktop/devices/print_queue.h"

#include <string>
#include <vector>

#include "system/file_writer.h"
#include "system/program_launch.h"

namespace tavoli {

QString SubmitToPrintQueue(const PrintQueueJob& job, std::string_view pdf) {
  std::vector<std::string> arguments = {"-d", job.queue.toStdString(), "-n", std::to_string(job.copies)};
  if (job.collate) arguments.insert(arguments.end(), {"-o", "collate=true"});
  if (!job.sides.isEmpty()) arguments.insert(arguments.end(), {"-o", "sides=" + job.sides.toStdString()});
  if (!job.title.isEmpty()) arguments.insert(arguments.end(), {"-t", job.title.toStdString()});
  const ProgramRun run = RunWithInput("lp", arguments, pdf);
  switch (run.outcome) {
    case ProgramRun::Outcome::Exited: break;
    case ProgramRun::Outcome::NotFound: return QStringLiteral("找不到列印程式 lp");
    case ProgramRun::Outcome::NotStarted:
      return QStringLiteral("無法執行列印程式 lp：") + QString::fromStdString(SystemErrorText(run.error));
    case ProgramRun::Outcome::Killed: return QStringLiteral("列印程式 lp 中途被終止");
    case ProgramRun::Outcome::Failed: return QString::fromStdString(SystemErrorText(run.error));
  }
  if (run.exitStatus == 0) return {};
  // lp's own first line says why the queue refused the job (no such printer, scheduler stopped).
  if (!run.errorLine.empty()) return QString::fromStdString(run.errorLine);
  return QStringLiteral("列印系統不接受這份工作");
}

}  // namespace tavoli
