// Inputs for library calls drawn from the fuzzer's bytes: arrays of any shape holding ordinary,
// extreme and non-finite values, and counts from 0 to far beyond any memory. The arrays belong
// to the Draw; when it goes it checks that no call changed them, then destroys them.
#pragma once

#include "mx.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzzing
{

class Draw
{
  public:
    Draw(const std::uint8_t *data, std::size_t size);
    ~Draw();
    Draw(const Draw &) = delete;
    Draw &operator=(const Draw &) = delete;

    // A number from 0 to n - 1.
    int below(int n);
    // From lowest to highest, both included.
    int between(int lowest, int highest);
    bool coin();
    // n coin flips.
    std::vector<bool> coins(std::size_t n);

    // Mostly small whole numbers, otherwise zeros of both signs, infinities, NaN, the extremes of
    // double, subnormals and arbitrary values.
    double value();
    // A row or column count: mostly small, sometimes 0 or up to a few hundred.
    std::size_t extent();

    // A rows-by-cols array of value()s.
    mxArray *matrix(std::size_t rows, std::size_t cols);
    // Any shape, any values; now and then a 1x1 count() instead.
    mxArray *array();
    // As array(), or NULL (an input not given).
    mxArray *arrayOrNull();
    // 1x1 holding v.
    mxArray *scalar(double v);
    // 1x1: mostly a small whole number, otherwise negative, fractional, huge, infinite or NaN.
    mxArray *count();
    // A rows-by-cols array of whole numbers from 0 to most, with a stray value() now and then.
    mxArray *wholeNumbers(std::size_t rows, std::size_t cols, int most);
    // Takes a, made elsewhere, as one more input of this draw.
    mxArray *keep(mxArray *a);

  private:
    template <class Next> mxArray *filled(std::size_t rows, std::size_t cols, Next next);

    struct Kept {
        mxArray *array;
        std::vector<double> values;
    };

    FuzzedDataProvider provider_;
    std::vector<Kept> kept_;
};

} // namespace fuzzing
