/*
 * Turns a share of the elapsed time into a share of the way with plain formulas that keep no
 * state. The out forms of the exponential and back curves are their in forms turned round, 1 - f(1
 * - t).
 */
#include "engine/scene/Action.h"

namespace ms {
namespace {

double exponentialIn(double t) {
    return std::pow(2, 10 * (t - 1));
}

// Negative until t passes 1.70158 / 2.70158, about 0.63: at 0.5 it gives about -0.088.
double backIn(double t) {
    constexpr double kOvershoot = 1.70158;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

double elasticOut(double t) {
    constexpr double kPeriod = 0.3;
    return 1 - std::pow(2, -10 * t) * std::cos(t * 2 * std::numbers::pi / kPeriod);
}

/// Four parabolas, each bounce a quarter as high as the one before.
double bounceOut(double t) {
    const double u = t * 2.75;
    const auto arc = [u](double middle, double floor) { return (u - middle) * (u - middle) + floor; };
    if (u < 1) return arc(0, 0);
    if (u < 2) return arc(1.5, 0.75);
    return u < 2.5 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

}  // namespace

double eased(Ease ease, double t) {
    // Pins both ends, which some curves only come near: exponentialIn(0) is 2^-10, about 0.001,
    // and elasticOut(1) about 1.0005.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::linear: return t;
        case Ease::in: return t * t;
        case Ease::out: return t * (2 - t);
        case Ease::inOut: return t * t * (3 - 2 * t);
        case Ease::exponentialIn: return exponentialIn(t);
        case Ease::exponentialOut: return 1 - exponentialIn(1 - t);
        case Ease::exponentialInOut: return t < 0.5 ? exponentialIn(2 * t) / 2 : 1 - exponentialIn(2 - 2 * t) / 2;
        case Ease::backIn: return backIn(t);
        case Ease::backOut: return 1 - backIn(1 - t);
        case Ease::elasticOut: return elasticOut(t);
        case Ease::bounceOut: return bounceOut(t);
    }
    return t;
}

}  // namespace ms
