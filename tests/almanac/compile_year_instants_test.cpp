// The instants both passes of a compilation share: each exactly what the core gives, computed once,
// and an abandoned term search tried again on the next request.
#include "almanac/compile_year_instants.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/moon_phase.h"

namespace tavoli {
namespace {

struct PollLog {
  int polls = 0;
  bool stop = false;
};

Progress Polling(PollLog& log) {
  Progress progress;
  progress.context = &log;
  progress.shouldStop = [](void* context) {
    auto* log = static_cast<PollLog*>(context);
    ++log->polls;
    return log->stop;
  };
  return progress;
}

TEST(SharedInstants, TermsAreTheCoresAndSearchedOnlyOnceInsideTheWindow) {
  SharedInstants instants(1996, 0);
  PollLog log;
  EXPECT_EQ(instants.Term(6, 1998, Polling(log)), SolarTermJD(6, 1998));
  const int firstSearch = log.polls;
  EXPECT_GT(firstSearch, 0);
  EXPECT_EQ(instants.Term(6, 1998, Polling(log)), SolarTermJD(6, 1998));
  EXPECT_EQ(log.polls, firstSearch);  // kept, not searched again
  // Outside the four years held, every request searches.
  EXPECT_EQ(instants.Term(6, 2000, Polling(log)), SolarTermJD(6, 2000));
  EXPECT_GT(log.polls, firstSearch);
}

TEST(SharedInstants, AnAbandonedSearchIsTriedAgain) {
  SharedInstants instants(1996, 0);
  PollLog stopping{0, true};
  EXPECT_TRUE(std::isnan(instants.Term(24, 1997, Polling(stopping))));
  PollLog log;
  EXPECT_EQ(instants.Term(24, 1997, Polling(log)), SolarTermJD(24, 1997));
}

TEST(SharedInstants, PhasesAreTheCoresInsideAndOutsideTheWindow) {
  SharedInstants instants(1996, -30);
  for (int lunation : {-31, -30, 0, 17, 18}) {
    for (int phase = 0; phase < 4; ++phase) EXPECT_EQ(instants.Phase(lunation, phase), MoonPhaseJD(lunation, phase));
  }
}

}  // namespace
}  // namespace tavoli
