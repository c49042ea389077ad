#include "WardAgglomeration.h"

#include "rt/Error.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <thread>

namespace arbolib
{

namespace
{

constexpr double infinity = std::numeric_limits<double>::infinity();

// Bounds computed per pass of eachLowerBound: small enough for the cache, large enough that
// the pass runs long stretches of vector instructions.
constexpr rt::Index chunk = 4096;

// The entries of values at the slots kept, in order.
template <class T> void keepEntries(std::vector<T> &values, const std::vector<rt::Index> &kept)
{
    for (std::size_t k = 0; k < kept.size(); ++k)
        values[k] = values[static_cast<std::size_t>(kept[k])];
    values.resize(kept.size());
}

// The choice of each step compares indices, so each must be a number.
const ChiSquareRows &withFiniteIndices(const ChiSquareRows &rows)
{
    if (!rows.indicesAreFinite())
        rt::raise("cah: a row or column total of the table to classify is too small beside the "
                  "table total for the indices to be computed.");
    return rows;
}

} // namespace

WardAgglomeration::WardAgglomeration(const rt::Matrix &X)
    : rows_(X), bounds_(withFiniteIndices(rows_)), n_(X.rows()), groups_(n_),
      node_(static_cast<std::size_t>(n_)), live_(static_cast<std::size_t>(n_), 1),
      nearest_(static_cast<std::size_t>(n_), none), knowledge_(static_cast<std::size_t>(n_), exact),
      scratch_(static_cast<std::size_t>(chunk))
{
    for (rt::Index a = 0; a < n_; ++a)
        node_[a] = static_cast<double>(a + 1);
}

template <class Visit>
void WardAgglomeration::eachLowerBound(rt::Index a, rt::Index begin, rt::Index end, double *scratch,
                                       Visit visit) const
{
    for (rt::Index first = begin; first < end; first += chunk) {
        const rt::Index last = std::min(first + chunk, end);
        bounds_.lowerBounds(a, first, last, scratch);
        for (rt::Index t = first; t < last; ++t)
            visit(t, scratch[t - first]);
    }
}

// Slot t, later than group a, becomes a's nearest if it holds a group that comes closer. The exact
// index is computed only when its lower bound does not already tell that t is farther.
inline void WardAgglomeration::offer(Nearest &nearest, rt::Index a, rt::Index t, double lower) const
{
    if ((nearest.group != none && lower > nearest.index) || !live_[t])
        return;
    const double d = rows_.index(a, t);
    if (nearest.group == none || d < nearest.index)
        nearest = {t, d};
}

WardAgglomeration::Nearest WardAgglomeration::nearestLater(rt::Index a, double *scratch) const
{
    Nearest nearest{none, infinity};
    eachLowerBound(a, a + 1, rows_.rows(), scratch,
                   [&](rt::Index t, double lower) { offer(nearest, a, t, lower); });
    return nearest;
}

void WardAgglomeration::setNearest(rt::Index a, const Nearest &nearest)
{
    nearest_[a] = nearest.group;
    nearestIndex_.set(a, nearest.index);
    knowledge_[a] = exact;
    if (nearest.group != none)
        followers_[nearest.group].push_back(a);
}

void WardAgglomeration::listFollowers()
{
    followers_.assign(nearest_.size(), {});
    for (rt::Index g = 0; g < static_cast<rt::Index>(nearest_.size()); ++g)
        if (knowledge_[g] == exact && nearest_[g] != none)
            followers_[nearest_[g]].push_back(g);
}

// Every row's first search, the bulk of the work for a large table: the rows are handed out a
// few at a time to a thread per core, so that a core slowed by other work takes fewer. The
// search of a table of a few dozen rows is over before a thread would have started.
void WardAgglomeration::findAllNearest()
{
    constexpr rt::Index rowsWorthAThread = 64;
    const unsigned cores =
        n_ < rowsWorthAThread ? 1u : std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::vector<double>> scratch(cores, std::vector<double>(scratch_.size()));
    std::vector<double> indices(static_cast<std::size_t>(n_));
    std::atomic<rt::Index> next{0};
    auto work = [&](std::vector<double> &own) {
        constexpr rt::Index batch = 8;
        for (rt::Index first; (first = next.fetch_add(batch)) < n_;)
            for (rt::Index a = first; a < std::min(first + batch, n_); ++a) {
                const Nearest nearest = nearestLater(a, own.data());
                nearest_[a] = nearest.group;
                indices[a] = nearest.index;
            }
    };
    std::vector<std::thread> helpers;
    try {
        for (unsigned k = 1; k < cores; ++k)
            helpers.emplace_back(work, std::ref(scratch[k]));
    } catch (const std::exception &) {
        // A thread that cannot start leaves its share to the others.
    }
    work(scratch[0]);
    for (std::thread &helper : helpers)
        helper.join();
    nearestIndex_ = FirstSmallest(std::move(indices));
    listFollowers();
}

// The group whose pair comes first: the smallest index, then the earliest group. A bound that
// comes first is made exact by searching again, until an exact one comes first; every other
// group's bound then lies above it or, if equal, after it, and so do its true indices.
rt::Index WardAgglomeration::groupOfClosestPair()
{
    for (;;) {
        const rt::Index a = nearestIndex_.first();
        if (knowledge_[a] == exact)
            return a;
        setNearest(a, nearestLater(a, scratch_.data()));
    }
}

rt::Matrix WardAgglomeration::merges()
{
    rt::Matrix Z(std::max<rt::Index>(n_ - 1, 0), 3);
    findAllNearest();
    for (rt::Index s = 0; s + 1 < n_; ++s) {
        const rt::Index a = groupOfClosestPair();
        const rt::Index b = nearest_[a];
        Z(s, 0) = node_[a];
        Z(s, 1) = node_[b];
        Z(s, 2) = std::fabs(nearestIndex_[a]);
        merge(a, b);
        node_[a] = static_cast<double>(n_ + s + 1);
        compactWhenSparse();
    }
    return Z;
}

// Group b joins group a (a < b). Every earlier group learns its index with the new group; a group
// whose nearest was a or b and is now farther from the new group keeps its old index as a bound,
// and so does a group between a and b whose nearest was b; later groups never looked at a or b.
// The new group searches every later group.
void WardAgglomeration::merge(rt::Index a, rt::Index b)
{
    rows_.merge(a, b);
    bounds_.update(rows_, a);
    live_[b] = 0;
    nearestIndex_.set(b, infinity);
    --groups_;
    lostNearest_.clear();
    for (const rt::Index h : {a, b}) {
        for (const rt::Index g : followers_[h])
            if (knowledge_[g] == exact && nearest_[g] == h) {
                knowledge_[g] = g < a ? lost : bound;
                if (g < a)
                    lostNearest_.push_back(g);
            }
        followers_[h].clear();
    }
    Nearest nearest{none, infinity};
    eachLowerBound(a, 0, rows_.rows(), scratch_.data(), [&](rt::Index g, double lower) {
        if (g > a)
            offer(nearest, a, g, lower);
        else if (g < a && lower <= nearestIndex_[g] && live_[g])
            learnIndexWithNewGroup(g, a);
    });
    setNearest(a, nearest);
    for (rt::Index g : lostNearest_)
        if (knowledge_[g] == lost)
            knowledge_[g] = bound;
}

// Group g, earlier than the new group a and not known to be farther from it than from its
// nearest, learns their index. A group that lost its nearest to this merge takes the new group on
// a tie, as the new group stands where its nearest stood or before.
inline void WardAgglomeration::learnIndexWithNewGroup(rt::Index g, rt::Index a)
{
    const double d = rows_.index(a, g);
    const double was = nearestIndex_[g];
    const bool closer = knowledge_[g] == bound  ? d < was
                        : knowledge_[g] == lost ? d <= was
                                                : d < was || (d == was && a < nearest_[g]);
    if (closer)
        setNearest(g, {a, d});
}

// Once a tenth of the slots hold no group, the groups move up to fill them, so that no more than
// a tenth of the indices computed are thrown away. Each move costs a pass over the groups, and the
// moves come ever further apart.
void WardAgglomeration::compactWhenSparse()
{
    const rt::Index slots = rows_.rows();
    if (10 * groups_ > 9 * slots)
        return;
    std::vector<rt::Index> kept;
    std::vector<rt::Index> moved(static_cast<std::size_t>(slots), none);
    for (rt::Index t = 0; t < slots; ++t)
        if (live_[t]) {
            moved[t] = static_cast<rt::Index>(kept.size());
            kept.push_back(t);
        }
    rows_.keep(kept);
    bounds_.keep(kept);
    for (rt::Index t : kept)
        if (knowledge_[t] == exact && nearest_[t] != none)
            nearest_[t] = moved[nearest_[t]];
    keepEntries(node_, kept);
    keepEntries(live_, kept);
    keepEntries(nearest_, kept);
    keepEntries(knowledge_, kept);
    std::vector<double> indices = nearestIndex_.values();
    keepEntries(indices, kept);
    nearestIndex_ = FirstSmallest(std::move(indices));
    listFollowers();
}

} // namespace arbolib
