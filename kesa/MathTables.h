#pragma once

#include <vector>

namespace kesa {

// ln k! for k <= 2 * lend and sqrt(k) for k <= 2 * lend + 2, built once per run.
struct FactorialTables {
    explicit FactorialTables(int lend);

    std::vector<double> lnFactorial;
    std::vector<double> root;
};

}  // namespace kesa
