// The orthogonal factor of the polar decomposition: the rotation of the Procrustes solution.
#pragma once

#include "rt/Matrix.h"

namespace kestlib
{

// U * V' for the singular value decomposition A = U * S * V' of a square A: the orthogonal
// matrix nearest to A, reflections allowed. Computed by Newton's iteration for the polar
// decomposition where A is well conditioned, from the SVD elsewhere (near-singular A, whose
// factor the data hardly determine, and A with NaN or infinite elements, which give NaN).
rt::Matrix orthogonalPolarFactor(const rt::Matrix &A);

} // namespace kestlib
