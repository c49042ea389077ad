// A run stopped because the user asked; whatever it was filling is to be dropped.
#pragma once

#include <exception>

namespace analysis
{

class RunCancelled : public std::exception
{
  public:
    const char *what() const noexcept override { return "The analysis was cancelled."; }
};

} // namespace analysis
