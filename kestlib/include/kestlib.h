/* kestlib: Procrustes rotation of data tables onto a target, with correlations, their
 * significance and descriptive statistics; the standard statistics functions it relies on.
 *
 * Call kestlibInitialize once before the first call and kestlibTerminate after the last one;
 * initialise again before calling after a terminate. Calls must not overlap.
 *
 * Arrays follow the rules of mx.h: inputs stay the caller's and are never changed; every
 * returned array (the return value and whatever is stored through a non-null out-pointer)
 * belongs to the caller, who destroys it with mxDestroyArray. A null out-pointer means that
 * output is not wanted. On error nothing is stored: without an error handler the call throws
 * rt::Error; with one (mlfSetErrorHandler) the handler gets the message and NULL is returned.
 * A NULL input counts as not given; where the input is needed the call fails with
 * "Run-time Error: Reference to an undefined variable "<name>"."
 *
 * Every argument-vector form (mlx...) takes nlhs, the number of outputs wanted; plhs, where they
 * are stored (plhs[0] always, also when nlhs is 0); nrhs and prhs, the inputs, of which missing
 * trailing ones count as not given. More outputs or inputs than declared fail with the
 * message "Run-time Error: File: <name> Line: <line> Column: 1 The function "<name>" was called
 * with more than the declared number of outputs (<n>)." (or "inputs"). */
#ifndef VISTREL_KESTLIB_H
#define VISTREL_KESTLIB_H

#include "mx.h"

#ifdef __cplusplus
extern "C" {
#endif

VISTREL_EXPORT void kestlibInitialize(void);
VISTREL_EXPORT void kestlibTerminate(void);

/* Rotates every table of Xw onto the target Xt by the orthogonal Procrustes solution.
 * Xt: the target, nrows objects by c variables (c >= 2). Xw: further tables of nrows rows each,
 * stacked vertically, with c columns (rows after the last whole table are ignored; no rows means
 * no further table). nrows: 1x1, a whole number >= 2. With N further tables, returns Xtz, the
 * standardised target (nrows x c), and through the out-pointers: KXw, the standardised tables
 * (N*nrows x c); KRR, the c x c rotations (N*c x c); KwR, the rotated tables; KA, the residuals
 * Xtz - rotated table (both N*nrows x c); Kdsq, the residual sums of squares, and Kd, their
 * square roots (N x 1); KCfcombo, Pearson r and p-value per variable between target and rotated
 * table (N*c x 2); KCicombo and KSCicombo, Pearson and Spearman per object (N*nrows x 2);
 * KChcombo and KSChcombo, Pearson and Spearman per variable between a table before and after
 * rotation (N*c x 2); Kmo, Kvar, Kstdev, Kcv, the column means, variances, standard deviations
 * and coefficients of variation in percent of the raw tables, target first ((N+1) x c). With
 * N = 0 the outputs KXw to KSChcombo are empty 0x0 arrays. Fails with a message naming the
 * problem when nrows, the number of variables or the shapes of Xt and Xw do not fit, and with
 * the runtime's out-of-memory message, before any work, when the outputs would exceed the result
 * budget (mx.h). The tables are worked on by threads of its own, one per core, and the results
 * are the same whatever their number. */
VISTREL_EXPORT mxArray *mlfKest(mxArray **KXw, mxArray **KRR, mxArray **KwR, mxArray **KA,
                                mxArray **Kdsq, mxArray **Kd, mxArray **KCfcombo,
                                mxArray **KCicombo, mxArray **KSCicombo, mxArray **KChcombo,
                                mxArray **KSChcombo, mxArray **Kmo, mxArray **Kvar,
                                mxArray **Kstdev, mxArray **Kcv, mxArray *Xt, mxArray *Xw,
                                mxArray *nrows);
VISTREL_EXPORT void mlxKest(int nlhs, mxArray *plhs[], int nrhs, mxArray *prhs[]);

/* A permutation test of how well each table of Xw fits the target Xt. Xt, Xw, nrows: as for
 * mlfKest, with its checks and messages. P: 1x1, the number of permutations, a whole number from
 * 0 to 1000000. seed: 1x1, a whole number from 0 up to, not including, 2^64. With N further
 * tables, returns dsq, each table's residual sum of squares after rotation onto the target
 * (N x 1, bit for bit mlfKest's Kdsq), and through the out-pointers count, how many of P random
 * orders of the table's objects fit the target at least as well (N x 1), and p, the p-value
 * (count + 1) / (P + 1) (N x 1). A table whose data hold NaN or infinite values (so dsq is not
 * finite) gets NaN for count and p. With N = 0 all three are empty 0x0 arrays. Fails with
 * "P must be a whole number from 0 to 1000000." or "seed must be a whole number from 0 up to,
 * not including, 2^64." otherwise.
 *
 * A permutation of table k (from 0) is an order o of its objects 0..m-1 (m = nrows): row r of the
 * standardised table Xwz is replaced by row o[r], and that table is rotated onto the standardised
 * target Xtz afresh. Its residual sum of squares is d2 = ||Xtz||^2 + ||Xwz||^2 - 2 * s, s the sum
 * of the singular values of (reordered Xwz)' * Xtz, ||.|| the Frobenius norm. It counts when
 * d2 <= dsq + 1e-9 * (||Xtz||^2 + ||Xwz||^2), so that rounding never splits a tie.
 *
 * The orders are reproducible. Permutation q (from 0) of table k is the (q mod 1000)-th order
 * (from 0) drawn from the generator of block b = floor(q / 1000): std::mt19937_64 (MT19937-64)
 * constructed from the single 64-bit value mix(mix(mix(seed) + k) + b), where mix is SplitMix64,
 * z = x + 0x9E3779B97F4A7C15, z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9,
 * z = (z ^ (z >> 27)) * 0x94D049BB133111EB, mix(x) = z ^ (z >> 31), all modulo 2^64. Each order
 * starts as 0, 1, ..., m-1 and, for i = m-1 down to 1, swaps o[i] and o[j] (Fisher-Yates), with
 * j = x mod (i + 1) for the generator's next output x, drawn again while x < 2^64 mod (i + 1).
 * The work is shared by the machine's threads; the results do not depend on their number. */
VISTREL_EXPORT mxArray *mlfPermtest(mxArray **count, mxArray **p, mxArray *Xt, mxArray *Xw,
                                    mxArray *nrows, mxArray *P, mxArray *seed);
VISTREL_EXPORT void mlxPermtest(int nlhs, mxArray *plhs[], int nrhs, mxArray *prhs[]);

/* What a long call (mlfPermtest, mlxPermtest) tells the caller while it runs: done of total
 * steps (permutations of one table), asked on the thread that made the call, between shares of
 * the work. Returning nonzero stops the call at the next share; it then fails with "Stopped by
 * the caller." as with any error, storing nothing. */
typedef int (*kestlibProgressHandler)(void *context, double done, double total);

/* Installs the process-wide progress handler and the context passed back to it; NULL (the
 * initial state) removes it. It stays installed until replaced, across initialise and
 * terminate. The results of a call never depend on whether a handler is installed. */
VISTREL_EXPORT void kestlibSetProgressHandler(kestlibProgressHandler handler, void *context);

/* The normal distribution function at x with mean mu (NULL: 0) and standard deviation sigma
 * (NULL: 1), element by element; scalars expand to the size of the other arguments. Returns an
 * array of that size. Fails with "Requires non-scalar arguments to match in size." when two
 * non-scalar arguments differ in size. */
VISTREL_EXPORT mxArray *mlfNormcdf(mxArray *x, mxArray *mu, mxArray *sigma);
VISTREL_EXPORT void mlxNormcdf(int nlhs, mxArray *plhs[], int nrhs, mxArray *prhs[]);

/* The columns of d standardised: minus the column mean, divided by the column standard
 * deviation (divisor n - 1). A column whose values are all equal becomes zeros; a row vector
 * is read as a column and comes back as one. Returns an array of d's size. */
VISTREL_EXPORT mxArray *mlfZscore(mxArray *d);
VISTREL_EXPORT void mlxZscore(int nlhs, mxArray *plhs[], int nrhs, mxArray *prhs[]);

/* Brings the nparms arrays that follow nparms to one size: scalars expand to the size of the
 * first non-scalar. varargout is a NULL-terminated list of out-pointers (the list itself may be
 * NULL) that receive the arrays in order; the inputs after nparms end with a NULL. Returns
 * errorcode, 1x1: 0, or 1 when two non-scalars differ in size (then the arrays from the first
 * mismatch on come back unchanged). Fails when fewer than nparms arrays follow, or when more
 * outputs are asked for than there are arrays. */
VISTREL_EXPORT mxArray *mlfDistchck(mxArray **varargout[], mxArray *nparms, ...);
VISTREL_EXPORT void mlxDistchck(int nlhs, mxArray *plhs[], int nrhs, mxArray *prhs[]);

#ifdef __cplusplus
}
#endif

#endif
