#pragma once

namespace ms::db {

/// Weights of the power and defence formulas.
struct DefenCoeff {
    double hpCoeff = 0;
    double repairCoeff = 0;
};

}  // namespace ms::db
