#include "splitScores.h"

#include "combinations.h"

#include "rt/HugePages.h"

#include <array>
#include <bit>
#include <cstddef>

namespace tivolib
{

namespace
{

// Splits scored together: each sum is a chain of dependent additions, so several chains side
// by side keep the floating-point unit busy while every score is summed in its own order.
constexpr std::size_t kLanes = 8;

// Scores the splits of one group size, kLanes at a time.
class LaneScorer
{
  public:
    LaneScorer(const rt::Matrix &IN, rt::Index groupSize, std::vector<Split> &splits)
        : IN_(IN), q_(IN.rows()), everyVariable_((std::uint64_t{1} << q_) - 1),
          groupSize_(groupSize), splits_(splits)
    {
    }

    // Records split s with its group's variables (from 0), and scores the lanes once all are
    // filled.
    void add(std::size_t s, Positions group)
    {
        std::uint64_t set = 0;
        for (std::size_t j = 0; j < group.size(); ++j) {
            set |= std::uint64_t{1} << group[j];
            group_[filled_][j] = group[j];
        }
        rest_[filled_] = everyVariable_ & ~set;
        splits_[s].group = set;
        slot_[filled_] = s;
        if (++filled_ == kLanes)
            score<kLanes>();
    }

    // Scores the lanes filled so far.
    void flush()
    {
        const std::size_t pending = filled_;
        for (std::size_t lane = 0; lane < pending; ++lane) {
            group_[0] = group_[lane];
            rest_[0] = rest_[lane];
            slot_[0] = slot_[lane];
            score<1>();
        }
        filled_ = 0;
    }

  private:
    // sum(lane) += IN(a, b) for the lane's a-th variable outside and b-th inside the group, a
    // in the outer loop. IN is symmetric, so column a is read for row a.
    template <std::size_t lanes> void score()
    {
        const double *in = IN_.data();
        for (std::size_t lane = 0; lane < lanes; ++lane) {
            std::size_t a = 0;
            for (std::uint64_t set = rest_[lane]; set != 0; set &= set - 1)
                outside_[lane][a++] = in + std::countr_zero(set) * q_;
        }
        std::array<double, lanes> sum{};
        const auto restSize = static_cast<std::size_t>(q_ - groupSize_);
        const auto groupSize = static_cast<std::size_t>(groupSize_);
        for (std::size_t a = 0; a < restSize; ++a)
            for (std::size_t b = 0; b < groupSize; ++b)
                for (std::size_t lane = 0; lane < lanes; ++lane)
                    sum[lane] += outside_[lane][a][group_[lane][b]];
        const double pairs = static_cast<double>(restSize) * static_cast<double>(groupSize);
        for (std::size_t lane = 0; lane < lanes; ++lane)
            splits_[slot_[lane]].score = sum[lane] / pairs;
        filled_ = 0;
    }

    const rt::Matrix &IN_;
    rt::Index q_;
    std::uint64_t everyVariable_;
    rt::Index groupSize_;
    std::vector<Split> &splits_;
    std::array<std::array<rt::Index, 64>, kLanes> group_{};
    std::array<std::uint64_t, kLanes> rest_{};
    // Column of IN for each variable outside the group, in ascending order.
    std::array<std::array<const double *, 64>, kLanes> outside_{};
    std::array<std::size_t, kLanes> slot_{};
    std::size_t filled_ = 0;
};

} // namespace

std::vector<Split> scoreSplits(const rt::Matrix &IN)
{
    const rt::Index q = IN.rows();
    const std::size_t no = (std::size_t{1} << (q - 1)) - 1;
    std::vector<Split> splits = rt::largeVector<Split>(no);
    std::size_t count = 0;
    for (rt::Index i = 1; i <= q / 2; ++i) {
        LaneScorer scorer(IN, i, splits);
        forEachCombination(Order::ByRule, q, i, [&](Positions group) {
            // Two halves of an even q: each split occurs twice among them, and the first half
            // of combnk's rows, which holds one of each, fills the splits still left.
            if (count < no)
                scorer.add(count++, group);
        });
        scorer.flush();
    }
    return splits;
}

} // namespace tivolib
