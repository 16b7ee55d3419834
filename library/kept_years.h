#pragma once
// The compiled years a Calendar keeps: at most `yearsKept`, the least recently asked for dropped
// first. The first thread to ask for a year compiles it and the others asking meanwhile wait for
// that compile; a year dropped from the kept ones while it compiles stays findable until its
// compile ends, so that asking for it again waits for that compile rather than starting another.
// Safe to share between threads.
#include <algorithm>
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace tavoli {

struct KeptYearsUse {
  std::size_t found = 0;     // asked for and found kept or compiling
  std::size_t compiled = 0;  // compiles started
};

template <class Compiled>
class KeptYears {
 public:
  explicit KeptYears(std::size_t yearsKept) : yearsKept_(std::max<std::size_t>(yearsKept, 1)) {}

  // The compiled `year`: kept, compiled by another thread meanwhile, or compiled now by
  // compile(year), which gives a std::shared_ptr<const Compiled>.
  template <class Compile>
  std::shared_ptr<const Compiled> Get(int year, Compile&& compile) {
    const auto [slot, made] = SlotOf(year);
    // However the compile ends, the slot this call made leaves `compiling_` after it.
    struct Done {
      KeptYears* years;
      int year;
      ~Done() {
        if (years == nullptr) return;
        const std::lock_guard hold(years->lock_);
        years->compiling_.erase(year);
      }
    } done{made ? this : nullptr, year};
    // The slot by name: clang 14 takes no structured binding into a lambda.
    std::call_once(slot->compiled, [&, held = slot] { held->value = compile(year); });
    return slot->value;
  }

  KeptYearsUse Use() {
    const std::lock_guard hold(lock_);
    return use_;
  }

 private:
  struct Slot {
    std::once_flag compiled;
    std::shared_ptr<const Compiled> value;
  };
  struct Kept {
    std::shared_ptr<Slot> slot;
    std::list<int>::iterator place;
  };

  // The slot of `year`, and whether this call made it (and so is the one to compile it).
  std::pair<std::shared_ptr<Slot>, bool> SlotOf(int year) {
    const std::lock_guard hold(lock_);
    if (auto found = kept_.find(year); found != kept_.end()) {
      order_.splice(order_.begin(), order_, found->second.place);
      ++use_.found;
      return {found->second.slot, false};
    }
    std::shared_ptr<Slot> slot;
    bool made = false;
    if (auto inCompile = compiling_.find(year); inCompile != compiling_.end()) {
      slot = inCompile->second;
      ++use_.found;
    } else {
      slot = std::make_shared<Slot>();
      compiling_.emplace(year, slot);
      made = true;
      ++use_.compiled;
    }
    order_.push_front(year);
    kept_.emplace(year, Kept{slot, order_.begin()});
    if (kept_.size() > yearsKept_) {
      kept_.erase(order_.back());
      order_.pop_back();
    }
    return {slot, made};
  }

  const std::size_t yearsKept_;
  std::mutex lock_;
  std::unordered_map<int, Kept> kept_;
  std::list<int> order_;  // the kept years, most recently asked for first
  std::unordered_map<int, std::shared_ptr<Slot>> compiling_;
  KeptYearsUse use_;
};

}  // namespace tavoli
