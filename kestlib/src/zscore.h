// The zscore module: tables standardised column by column.
#pragma once

#include "Moments.h"

#include "rt/Frame.h"

#include <span>

namespace kestlib
{

extern const rt::Signature zscoreSignature;

rt::Outputs Mzscore(int nargout, const rt::Args &args);

// Each column minus its mean, divided by its standard deviation (or by 1 where that is 0); an
// all-equal column gives zeros. A single row is read as a column and comes back as one.
rt::Matrix zscore(const rt::Matrix &d);

// The same for the columns of X whose moments are known (columnMoments).
rt::Matrix zscore(const rt::Matrix &X, std::span<const Moments> moments);

} // namespace kestlib
