#include "core/earth_apsides.h"

#include "core/angles.h"

namespace tavoli {

namespace {

struct ApsisArguments {
  JD mean;
  Real a1, a2, a3, a4, a5;  // degrees
};

ApsisArguments ArgumentsAt(Real k) {
  return {2451547.507L + 365.2596358L * k + 0.0000000158L * k * k,
          328.41L + 132.788585L * k,
          316.13L + 584.903153L * k,
          346.20L + 450.380738L * k,
          136.95L + 659.306737L * k,
          249.52L + 329.653368L * k};
}

}  // namespace

JD EarthPerihelionJD(Real k) {
  const ApsisArguments a = ArgumentsAt(k);
  return a.mean + 1.278L * SinDeg(a.a1) - 0.055L * SinDeg(a.a2) - 0.091L * SinDeg(a.a3) -
         0.056L * SinDeg(a.a4) - 0.045L * SinDeg(a.a5);
}

JD EarthAphelionJD(Real k) {
  const ApsisArguments a = ArgumentsAt(k);
  return a.mean - 1.352L * SinDeg(a.a1) + 0.061L * SinDeg(a.a2) + 0.062L * SinDeg(a.a3) +
         0.029L * SinDeg(a.a4) + 0.031L * SinDeg(a.a5);
}

}  // namespace tavoli
