// Breaks the contract: ends without touching the status file (it keeps the workbench's 0).
#include "ContractProgram.h"

int main() {
    contract::writeFile("MUTE.LST", "MUTE listing\nstopped before the end\n");
    return 0;
}
