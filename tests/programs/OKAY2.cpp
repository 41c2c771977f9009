// Keeps the contract: reads OKAY.INP when present, asks for a line on its console (end of
// input also continues), writes its result OKAY.OUT and the listing OKAY.LST, then status 1.
// Installed under a workbench's command word (a copy named DOSA2), it also writes the result
// files named in $CONTRACT_OUTPUTS (separated by blanks), each holding its own name.
#include "ContractProgram.h"

#include <iostream>
#include <sstream>

int main() {
    const std::string input = contract::readFile("OKAY.INP");
    std::cout << "OKAY: press Enter to continue" << std::endl;
    std::string answer;
    std::getline(std::cin, answer);
    contract::writeFile("OKAY.OUT", "result of " + std::to_string(input.size()) + " bytes\n");
    contract::writeFile("OKAY.LST", "OKAY listing\nanswer: " + answer + "\nno errors\n");
    if (const char* outputs = std::getenv("CONTRACT_OUTPUTS")) {
        std::istringstream names(outputs);
        for (std::string name; names >> name;) contract::writeFile(name, name + "\n");
    }
    std::cout << "OKAY: done" << std::endl;
    contract::writeFile("STATUS.TEX", "1\n");
    return 0;
}
