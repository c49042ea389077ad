// kestlib's exports.
#include "kestlib.h"

#include "Progress.h"
#include "distchck.h"
#include "kest.h"
#include "normcdf.h"
#include "permtest.h"
#include "zscore.h"

#include <array>
#include <cstdarg>
#include <span>
#include <vector>

namespace
{

// The module constants are plain C++ constants, so no module needs set-up of its own.
rt::Library library{"kestlib",
                    0,
                    {&kestlib::kestSignature, &kestlib::normcdfSignature, &kestlib::zscoreSignature,
                     &kestlib::distchckSignature, &kestlib::permtestSignature},
                    {}};

// This is an empty list of output pointers, for modules whose C entry point returns its only
// result.
constexpr std::span<mxArray **const> noOutPointers{};

} // namespace

extern "C" {

// Registers the five module signatures with the runtime; kestlibTerminate is its counterpart.
void kestlibInitialize(void)
{
    rt::initializeLibrary(library);
}

void kestlibTerminate(void)
{
    rt::terminateLibrary(library);
}

// The return value is kest's first output, Xtz. The other fifteen go to these pointers in the
// signature's order, from KXw to Kcv.
mxArray *mlfKest(mxArray **KXw, mxArray **KRR, mxArray **KwR, mxArray **KA, mxArray **Kdsq,
                 mxArray **Kd, mxArray **KCfcombo, mxArray **KCicombo, mxArray **KSCicombo,
                 mxArray **KChcombo, mxArray **KSChcombo, mxArray **Kmo, mxArray **Kvar,
                 mxArray **Kstdev, mxArray **Kcv, mxArray *Xt, mxArray *Xw, mxArray *nrows)
{
    return rt::callC(kestlib::kestSignature, kestlib::Mkest,
                     {KXw, KRR, KwR, KA, Kdsq, Kd, KCfcombo, KCicombo, KSCicombo, KChcombo,
                      KSChcombo, Kmo, Kvar, Kstdev, Kcv},
                     {Xt, Xw, nrows});
}

// The vector interface passes the argument arrays and their counts to the runtime with the same
// signature and function.
void mlxKest(int nlhs, mxArray *plhs[], int nrhs, mxArray *prhs[])
{
    rt::callVector(kestlib::kestSignature, kestlib::Mkest, nlhs, plhs, nrhs, prhs);
}

mxArray *mlfNormcdf(mxArray *x, mxArray *mu, mxArray *sigma)
{
    const std::array<const mxArray *, 3> inputs{x, mu, sigma};
    // Normcdf has one result, the return value, so no output pointers are passed.
    return rt::callC(kestlib::normcdfSignature, kestlib::Mnormcdf, noOutPointers, inputs);
}

void mlxNormcdf(int nlhs, mxArray *plhs[], int nrhs, mxArray *prhs[])
{
    rt::callVector(kestlib::normcdfSignature, kestlib::Mnormcdf, nlhs, plhs, nrhs, prhs);
}

mxArray *mlfZscore(mxArray *d)
{
    const std::array<const mxArray *, 1> inputs{d};
    return rt::callC(kestlib::zscoreSignature, kestlib::Mzscore, noOutPointers, inputs);
}

void mlxZscore(int nlhs, mxArray *plhs[], int nrhs, mxArray *prhs[])
{
    rt::callVector(kestlib::zscoreSignature, kestlib::Mzscore, nlhs, plhs, nrhs, prhs);
}

mxArray *mlfDistchck(mxArray **varargout[], mxArray *nparms, ...)
{
    va_list rest;
    // The variable inputs after nparms are copied into a vector before va_end. After va_end, rest
    // can no longer be read.
    va_start(rest, nparms);
    const std::vector<const mxArray *> inputs = rt::inputList({nparms}, rest);
    va_end(rest);
    // varargout supplies the pointers for any outputs after the first.
    const std::vector<mxArray **> outPointers = rt::outPointerList(varargout);
    return rt::callC(kestlib::distchckSignature, kestlib::Mdistchck, outPointers, inputs);
}

void mlxDistchck(int nlhs, mxArray *plhs[], int nrhs, mxArray *prhs[])
{
    rt::callVector(kestlib::distchckSignature, kestlib::Mdistchck, nlhs, plhs, nrhs, prhs);
}

mxArray *mlfPermtest(mxArray **count, mxArray **p, mxArray *Xt, mxArray *Xw, mxArray *nrows,
                     mxArray *P, mxArray *seed)
{
    // The return value is dsq; count and p go through the pointers, matching the signature's
    // output order.
    return rt::callC(kestlib::permtestSignature, kestlib::Mpermtest, {count, p},
                     {Xt, Xw, nrows, P, seed});
}

void mlxPermtest(int nlhs, mxArray *plhs[], int nrhs, mxArray *prhs[])
{
    rt::callVector(kestlib::permtestSignature, kestlib::Mpermtest, nlhs, plhs, nrhs, prhs);
}

// Stores handler and context for later calls; permtest picks them up through installedProgress
// when it starts.
void kestlibSetProgressHandler(kestlibProgressHandler handler, void *context)
{
    kestlib::setProgressHandler(handler, context);
}

} // extern "C"
