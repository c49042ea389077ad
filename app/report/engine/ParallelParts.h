// Shares numbered parts of one job (the rows of a large table to measure) among threads.
#pragma once

#include <functional>

// Runs work(worker, part) once for every part from 0 to count - 1 on up to `workers` threads,
// parts taken in increasing order as threads come free. The caller's thread is worker 0, so work
// may ask the caller's own questions (is the job cancelled?) when worker is 0. The first
// exception stops the taking of parts and reaches the caller once every thread has finished its
// part. When no thread can be started the caller's thread does every part.
void parallelParts(int count, int workers, const std::function<void(int worker, int part)> &work);

// Threads worth running for the report's own work: the machine's cores, at most four.
int reportWorkers();
