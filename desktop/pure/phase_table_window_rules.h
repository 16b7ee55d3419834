#pragma once
// The colours of the table of the Moon's phases.
#include "desktop/pure/colour_rules.h"

namespace tavoli {

ColourRules PhaseTableWindowRules();

}  // namespace tavoli
