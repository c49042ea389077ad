// remainder: the numbers from 1 to novars that do not occur in a set.
#pragma once

#include "rt/Frame.h"

namespace tivolib
{

extern const rt::Signature remainderSignature;

// Leaves its output unassigned when nothing remains, so a caller that asks for it gets the
// runtime's unassigned-output error.
rt::Outputs Mremainder(int nargout, const rt::Args &args);

} // namespace tivolib
