// The outputs of an implementation routine, handed to the frame.
#pragma once

#include "rt/Frame.h"

#include <utility>

namespace tivolib
{

// The outputs in order, moved rather than copied as a braced list would: a combination or split
// table can take a large share of memory.
template <class... Values> rt::Outputs outputsOf(Values &&...values)
{
    rt::Outputs outputs;
    outputs.reserve(sizeof...(values));
    (outputs.emplace_back(std::forward<Values>(values)), ...);
    return outputs;
}

} // namespace tivolib
