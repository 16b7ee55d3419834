#pragma once
// How a long task (a term search, a compilation, the writing of the report files) tells how far it
// has come and learns that it should stop. Either function may be left empty.
namespace tavoli::internal {

struct Progress {
  // Told the percentage 0..100 done so far.
  void (*report)(void* context, int percent) = nullptr;
  // Polled between steps; true abandons the task.
  bool (*shouldStop)(void* context) = nullptr;
  void* context = nullptr;

  void Report(int percent) const {
    if (report != nullptr) report(context, percent);
  }
  bool ShouldStop() const { return shouldStop != nullptr && shouldStop(context); }
};

}  // namespace tavoli::internal

namespace tavoli {
using namespace internal;  // the programs and the library name the inside unqualified
}  // namespace tavoli
