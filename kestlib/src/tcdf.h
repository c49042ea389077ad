// kest/tcdf: Student's t distribution function.
#pragma once

namespace kestlib
{

// P(T <= x) for T with v degrees of freedom: the Cauchy form at v = 1, the normal distribution
// from 10^7 degrees of freedom on, the incomplete beta function between; 0.5 at x = 0; NaN for
// v <= 0 or NaN arguments.
double tcdf(double x, double v);

// tcdf for one v, with the log-gamma terms of its incomplete beta function computed once: a kest
// run evaluates it thousands of times at only two numbers of degrees of freedom.
class StudentT
{
  public:
    explicit StudentT(double v);

    double cdf(double x) const;
    double degreesOfFreedom() const { return v_; }

  private:
    double v_;
    double logInverseBeta_; // -ln B(v / 2, 1 / 2)
};

} // namespace kestlib
