// Crashes half-way: the status file keeps the workbench's 0.
#include "ContractProgram.h"

#include <cstdlib>

int main() {
    contract::writeFile("CRSH.LST", "CRSH listing\n");
    std::abort();
}
