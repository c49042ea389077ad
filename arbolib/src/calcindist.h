// The aggregation indices between every two rows of a table.
#pragma once

#include "rt/Frame.h"

namespace arbolib
{

extern const rt::Signature calcindistSignature;

// Ward's aggregation index of every two rows of X under the chi-square metric, as a 1 x r(r-1)/2
// row in pair order (1,2), (1,3), ..., (r-1,r). Zero totals give non-finite entries. Raises an
// error for two or more rows without columns, and the out-of-memory error for a row larger than
// the result budget.
rt::Matrix calcindist(const rt::Matrix &X);

rt::Outputs Mcalcindist(int nargout, const rt::Args &args);

} // namespace arbolib
