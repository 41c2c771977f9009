// A harmonic-style program: started by its bare code, keeps its status in the fixed
// directory (lower-case spelling on the original system, one agreed directory here).
#include "ContractProgram.h"

int main() {
    contract::writeFile("FIXD.LST", "FIXD listing\n");
    contract::writeFile(contract::fixedDirectory() + "/STATUS.TEX", " 7\n");
    return 0;
}
