// combnk: all combinations of a vector's elements taken k at a time, in the row order that its
// enumeration rules produce (lexicographic, reverse lexicographic, or stretches of both).
#pragma once

#include "rt/Frame.h"

namespace tivolib
{

extern const rt::Signature combnkSignature;

rt::Outputs Mcombnk(int nargout, const rt::Args &args);

} // namespace tivolib
