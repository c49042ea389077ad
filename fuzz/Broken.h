// A promise a fuzz target checks and found broken: the run stops, so that the fuzzer keeps the
// input.
#pragma once

namespace fuzzing
{

[[noreturn]] void broken(const char *promise);

} // namespace fuzzing
