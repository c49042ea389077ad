// Makes numbered pieces (a PDF's compressed pages) on several threads and hands them to the
// caller in order, on the caller's thread. Each worker makes runs of consecutive pieces, so that
// what it keeps from piece to piece (a table's grid, shaped texts) serves it; at most `window`
// pieces are made ahead of the one the caller waits for, so memory stays bounded however many
// pieces pass through. An exception from either side stops every worker and reaches the caller.
#pragma once

#include <functional>
#include <string>

struct InOrderPlan {
    int workers = 1;
    int run = 1;    // consecutive pieces a worker makes at a time
    int window = 1; // pieces made at most ahead of the one taken next
};

// make(worker, index) runs on the worker threads, each index once, each worker's in increasing
// order; take(index, piece) runs on the caller's thread for every index from 0 to count - 1.
void parallelInOrder(int count, const InOrderPlan &plan,
                     const std::function<std::string(int worker, int index)> &make,
                     const std::function<void(int index, std::string piece)> &take);
