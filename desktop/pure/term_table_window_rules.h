#pragma once
// The colours of the table of the 24 solar terms.
#include "desktop/pure/colour_rules.h"

namespace tavoli {

ColourRules TermTableWindowRules();

}  // namespace tavoli
