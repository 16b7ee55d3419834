/*
 * Computes the mean time of a passage from k, then corrects it with five sine terms. Both
 * functions share the arguments from ArgumentsAt but apply their own amplitudes.
 */
#include "core/earth_apsides.h"

#include "core/periodic_series.h"

namespace tavoli::internal {

namespace {

// The arguments A1..A5 in turns.
struct ApsisArguments {
  JD mean;
  Real a1, a2, a3, a4, a5;
};

// Dividing degrees by 360 gives the turns SineOfTurns takes: at k = 0, a1 is 328.41 / 360, about
// 0.912.
ApsisArguments ArgumentsAt(Real k) {
  return {2451547.507L + 365.2596358L * k + 0.0000000158L * k * k,
          (328.41L + 132.788585L * k) / 360,
          (316.13L + 584.903153L * k) / 360,
          (346.20L + 450.380738L * k) / 360,
          (136.95L + 659.306737L * k) / 360,
          (249.52L + 329.653368L * k) / 360};
}

}  // namespace

JD EarthPerihelionJD(Real k) {
  const ApsisArguments a = ArgumentsAt(k);
  return a.mean + 1.278L * SineOfTurns(a.a1) - 0.055L * SineOfTurns(a.a2) - 0.091L * SineOfTurns(a.a3) -
         0.056L * SineOfTurns(a.a4) - 0.045L * SineOfTurns(a.a5);
}

// The half in k moves the mean by half a period: k = 0.5 gives about 2451547.507 + 182.630 =
// 2451730.137.
JD EarthAphelionJD(Real k) {
  const ApsisArguments a = ArgumentsAt(k);
  return a.mean - 1.352L * SineOfTurns(a.a1) + 0.061L * SineOfTurns(a.a2) + 0.062L * SineOfTurns(a.a3) +
         0.029L * SineOfTurns(a.a4) + 0.031L * SineOfTurns(a.a5);
}

}  // namespace tavoli::internal
