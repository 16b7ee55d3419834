#pragma once
// The whole of Tavoliw: the program-wide values and all 19 windows, created once in their fixed
// order and afterwards only shown and hidden.
#include <memory>
#include <string>

#include "desktop/context/desktop_context.h"

namespace tavoli {

class DesktopProgram {
 public:
  // reportDirectory: where the report files go.
  DesktopProgram(DesktopDevices& devices, PrivateReportDirectory& reportDirectory);
  ~DesktopProgram();
  DesktopProgram(const DesktopProgram&) = delete;
  DesktopProgram& operator=(const DesktopProgram&) = delete;

  DesktopContext& Context() { return context_; }
  // Shows the start window.
  void Start();

 private:
  DesktopValues values_;
  DesktopContext context_;
};

}  // namespace tavoli
