// Every public type of the library in one function's parameters, compiled with debug information
// for abidw and abidiff (abigail-tools): their fields, offsets and sizes against the stored
// description in tests/library/abi/public_types.abi.
#include <tavoli/tavoli.h>

namespace probe {

void PublicTypes(const tavoli::CivilDate*, const tavoli::HongKongTime*, const tavoli::UtcTime*, const tavoli::Instant*,
                 const tavoli::LunarDate*, const tavoli::Sexagenary*, const tavoli::SolarTerm*,
                 const tavoli::Observance*, const tavoli::LunarDay*, const tavoli::LunarMonth*,
                 const tavoli::LunationPhases*, const tavoli::MoonPhase*, const tavoli::LunarYearFacts*,
                 const tavoli::YearNotes*, const tavoli::Year*, const tavoli::Calendar*, const tavoli::Calendar::Use*,
                 const tavoli::CycleYear*, const tavoli::YearsWithName*, const tavoli::ICalendarFeeds*,
                 const tavoli::RefusedError*, const tavoli::AnniversaryRule*, const tavoli::Anniversary*,
                 const tavoli::AnniversaryOccurrence*, const tavoli::NamedAnniversary*,
                 const tavoli::Result<tavoli::LunarDay>*, const tavoli::Result<tavoli::Year>*, const tavoli::Result<int>*) {}

}  // namespace probe
