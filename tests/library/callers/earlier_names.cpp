// A caller written against the earlier name of a refusal: it still builds, with a warning that
// names the one to use.
#include <tavoli/tavoli.h>

bool Mismatched(const tavoli::Result<int>& result) { return result.refusal() == tavoli::Refusal::GanzhiMismatch; }
