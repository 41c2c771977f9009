// Reports failure the documented way: status 0 and the reason in its listing.
#include "ContractProgram.h"

int main() {
    contract::writeFile("ZERO.LST", "ZERO listing\nerror: nothing to compute\n");
    contract::writeFile("STATUS.TEX", "  0  \n");
    return 0;
}
