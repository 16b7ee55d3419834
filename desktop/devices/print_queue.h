#pragma once
// Handing a finished print job to the system's print queue (CUPS) with its lp command, which
// answers whether the queue accepted the job: Qt's own printing to CUPS does not say.
#include <QString>
#include <string_view>

#include "system/outcome.h"

namespace tavoli {

struct PrintQueueJob {
  QString queue;        // the printer's system name
  int copies = 1;
  bool collate = false;
  QString sides;        // "one-sided", "two-sided-long-edge", "two-sided-short-edge", or "" (the queue's own)
  QString title;
};

// Hands pdf to lp, found on PATH; done when the queue took the job, else the reason: lp's own
// message when it gave one, else in Chinese.
Outcome<> SubmitToPrintQueue(const PrintQueueJob& job, std::string_view pdf);

}  // namespace tavoli
