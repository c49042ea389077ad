/*
 * Wraps the libraries' C interface for one run: row-by-row sheet values are copied into
 * column-major arrays, each library call is made while libraryMutex is held, and every returned
 * array is taken into an Array handle so it is destroyed when the handle goes. CountTableRows asks
 * lumalib's mlfTab for the row count of each distinct table number, while CallKest and
 * CallPermtest build the same three inputs through tableInputs. During the permutation test a
 * ProgressHandler passes kestlib's progress on to the caller's WorkProgress, and a stop becomes
 * RunCancelled once the lock is released.
 */
#include "LibraryCalls.h"

#include "RunCancelled.h"
#include "kestlib.h"
#include "lumalib.h"
#include "rt/Error.h"

#include <algorithm>
#include <cmath>

namespace analysis
{

namespace
{

Array matrix(std::size_t rows, std::size_t columns)
{
    return Array(mxCreateDoubleMatrix(rows, columns, 0));
}

// Rows first .. first + rows - 1 of the row-by-row values, as a column-major array.
Array columnMajor(std::span<const double> values, std::size_t columns, std::size_t first,
                  std::size_t rows)
{
    Array array = matrix(rows, columns);
    double *data = mxGetPr(array.get());
    // Element (i, j) goes to data[j * rows + i]: with rows = 2 and columns = 3, row 1 and column 2
    // of the block, read from values[(first + 1) * 3 + 2], lands in data[5].
    for (std::size_t j = 0; j < columns; ++j)
        for (std::size_t i = 0; i < rows; ++i)
            data[j * rows + i] = values[(first + i) * columns + j];
    return array;
}

// kest's three inputs, shared by the permutation test: the first m of the n rows (a values
// each, row by row) are the target Xt, the rest the stacked tables Xw.
struct TableInputs {
    Array Xt, Xw, nrows;
};

TableInputs tableInputs(std::span<const double> values, int n, int a, int m)
{
    const auto columns = static_cast<std::size_t>(a);
    const auto targetRows = static_cast<std::size_t>(m);
    // Xw holds rows m .. n - 1, so n = 6 and m = 2 give a 4 x a array; nrows is the scalar m.
    return {columnMajor(values, columns, 0, targetRows),
            columnMajor(values, columns, targetRows, static_cast<std::size_t>(n - m)),
            Array(mxCreateDoubleScalar(m))};
}

// With an error handler installed a library answers a failure with no result instead.
Array checked(mxArray *result)
{
    // The rt::Error raised here reaches the run's libraryCall, which turns it into an
    // AnalysisFailure carrying this message.
    if (!result)
        throw rt::Error("The library returned no result.");
    return Array(result);
}

// The column of an N x 1 result.
std::vector<double> columnOf(const mxArray *array)
{
    const double *data = mxGetPr(array);
    // Only the first mxGetM elements are read, which is the whole array only for a single column.
    return std::vector<double>(data, data + mxGetM(array));
}

// kestlib's progress handler for one call, installed while it runs.
class ProgressHandler
{
  public:
    explicit ProgressHandler(const WorkProgress &progress) : progress_(progress)
    {
        // The handler is installed only for a set progress, but the destructor clears it in every
        // case, so no handler outlives the call.
        if (progress_)
            kestlibSetProgressHandler(&ProgressHandler::ask, this);
    }
    ~ProgressHandler() { kestlibSetProgressHandler(nullptr, nullptr); }
    ProgressHandler(const ProgressHandler &) = delete;
    ProgressHandler &operator=(const ProgressHandler &) = delete;

    bool stopped() const { return stopped_; }

  private:
    static int ask(void *context, double done, double total)
    {
        auto &self = *static_cast<ProgressHandler *>(context);
        // The share is done / total, so done = 250 of total = 1000 reports 0.25, and a total of
        // zero or less reports 1.0; the answer 1 is sent only after the caller answered false.
        self.stopped_ = !self.progress_(total > 0 ? done / total : 1.0);
        return self.stopped_ ? 1 : 0;
    }

    // Held by reference: the WorkProgress must outlive the handler, as it does for the local
    // handler in CallPermtest.
    const WorkProgress &progress_;
    bool stopped_ = false;
};

} // namespace

std::mutex &libraryMutex()
{
    // A function-local static, made on first use and shared by every call.
    static std::mutex mutex;
    return mutex;
}

std::vector<int> CountTableRows(std::span<const double> tableNumbers)
{
    Array numbers = matrix(1, tableNumbers.size());
    std::copy(tableNumbers.begin(), tableNumbers.end(), mxGetPr(numbers.get()));

    mxArray *values = nullptr;
    mxArray *counts = nullptr;
    mxArray *percent = nullptr;
    Array G;
    {
        const std::lock_guard lock(libraryMutex());
        // G carries the number of distinct table numbers; the counts, values and percentages come
        // back through the out-parameters.
        G = checked(mlfTab(&values, &counts, &percent, numbers.get()));
    }
    // Of these three only counts is read, but all are owned so that they are destroyed on leaving.
    const Array valuesOwned(values), countsOwned(counts), percentOwned(percent);

    // Rounding guards against counts stored inexactly as doubles; table numbers 1, 1, 2, 2, 3, 3
    // give 3 distinct numbers with 2 rows each.
    const auto distinct = static_cast<std::size_t>(std::lround(*mxGetPr(G.get())));
    std::vector<int> rows(distinct);
    const double *perNumber = mxGetPr(counts);
    for (std::size_t g = 0; g < distinct; ++g)
        rows[g] = static_cast<int>(std::lround(perNumber[g]));
    return rows;
}

KestOutputs CallKest(std::span<const double> values, int n, int a, int m)
{
    const TableInputs in = tableInputs(values, n, a, m);

    std::array<mxArray *, KestOutputs::Count> out{};
    {
        const std::lock_guard lock(libraryMutex());
        out[0] = mlfKest(&out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &out[7], &out[8],
                         &out[9], &out[10], &out[11], &out[12], &out[13], &out[14], &out[15],
                         in.Xt.get(), in.Xw.get(), in.nrows.get());
    }
    KestOutputs outputs;
    // Outputs 1 .. 15 are taken into handles before checked can throw on out[0], so they are
    // destroyed on that failure too.
    for (std::size_t i = 1; i < KestOutputs::Count; ++i)
        outputs.arrays[i] = Array(out[i]);
    outputs.arrays[0] = checked(out[0]);
    return outputs;
}

PermutationResults CallPermtest(std::span<const double> values, int n, int a, int m,
                                int permutations, std::uint64_t seed, const WorkProgress &progress)
{
    const TableInputs in = tableInputs(values, n, a, m);
    const Array P(mxCreateDoubleScalar(permutations));
    const Array seedArray(mxCreateDoubleScalar(static_cast<double>(seed)));

    mxArray *dsq = nullptr;
    mxArray *count = nullptr;
    mxArray *p = nullptr;
    bool stopped = false;
    {
        const std::lock_guard lock(libraryMutex());
        // Made inside the lock, so both installing and clearing the handler happen while the mutex
        // is held.
        const ProgressHandler handler(progress);
        try {
            dsq = mlfPermtest(&count, &p, in.Xt.get(), in.Xw.get(), in.nrows.get(), P.get(),
                              seedArray.get());
        } catch (const rt::Error &) {
            // A stop may come back from the library as an rt::Error; it is swallowed only when the
            // handler asked for the stop.
            if (!handler.stopped())
                throw;
        }
        stopped = handler.stopped();
    }
    // count and p are owned before the cancellation throw, so they are destroyed on both paths.
    const Array countOwned(count), pOwned(p);
    if (stopped)
        throw RunCancelled();
    const Array dsqOwned = checked(dsq);
    return {permutations, seed, columnOf(dsq), columnOf(count), columnOf(p)};
}

} // namespace analysis
