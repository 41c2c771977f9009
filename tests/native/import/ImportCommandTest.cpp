#include "ImportTestSupport.h"

#include "CommandLine.h"
#include "ImpoRun.h"

namespace {

using namespace importtest;

struct Outcome {
    int code;
    std::string out, err;
};

Outcome command(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    const int code = import::runCommandLine(arguments, out, err);
    return {code, out.str(), err.str()};
}

TEST(ShellCommand, HelpDescribesTheUsage) {
    const Outcome o = command({"--help"});
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.out.rfind("Usage: quindol-import IN OUT [options]\n", 0), 0u);
    for (const char* option : {"--format", "--phase", "--threshold", "--weight", "--title", "--list"})
        EXPECT_NE(o.out.find(option), std::string::npos) << option;
}

struct UsageCase {
    std::vector<std::string> arguments;
    const char* said;
};

class ShellUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(ShellUsage, UsageErrorsExitWithTwo) {
    const Outcome o = command(GetParam().arguments);
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find(GetParam().said), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("Usage:"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Arguments, ShellUsage,
                         testing::Values(UsageCase{{}, "an input file and an output file"},
                                         UsageCase{{"in.ang"}, "an input file and an output file"},
                                         UsageCase{{"a", "b", "c"}, "an input file and an output file"},
                                         UsageCase{{"a", "b", "--bogus"}, "unknown option --bogus"},
                                         UsageCase{{"a", "b", "--phase", "0"}, "--phase 0"},
                                         UsageCase{{"a", "b", "--phase"}, "--phase needs a value"},
                                         UsageCase{{"a", "b", "--threshold", "-1"}, "--threshold -1"},
                                         UsageCase{{"a", "b", "--format", "h5"}, "--format h5"}));

TEST(ShellCommand, ImportsWithItsOptions) {
    const fs::path dir = scratchDirectory();
    const Outcome o = command({fixture("two_phases.ctf").string(), (dir / "cu.cpt").string(), "--phase", "1", "--threshold",
                               "1", "--weight", "--title", "Rolled copper"});
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find("written          : 2"), std::string::npos) << o.out;
    EXPECT_EQ(readBytes(dir / "cu.cpt").rfind("Rolled copper   ", 0), 0u);
}

TEST(ShellCommand, ListsTheLayoutAndPhases) {
    const Outcome o = command({"--list", fixture("two_phases.ang").string()});
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out, "layout .ang\nphase 1  Nickel  symmetry 43 -> crystal code 7 432 (O)\n"
                     "phase 2  Titan-\xce\xb1  symmetry 62 -> crystal code 11 622 (D6)\n");
}

TEST(ShellCommand, FailureExitsWithOneAndWritesNothing) {
    const fs::path dir = scratchDirectory();
    const Outcome o = command({fixture("two_phases.ang").string(), (dir / "out.cpt").string(), "--phase", "3"});
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("there is no phase 3"), std::string::npos) << o.err;
    EXPECT_TRUE(names(dir).empty());
}

// The suite's program: its configuration in, its listing and status out.
void writeConfiguration(const fs::path& work, const std::string& input, const std::string& output, const std::string& values) {
    writeBytes(work / "IMPO.CFG", "0 200\n\"" + std::string(75, ' ') + "\"\n" + input + "\n" + output + "\n" + values + "\n");
}

TEST(ImpoProgram, RunWritesOutputListingAndStatusOne) {
    const fs::path work = scratchDirectory();
    writeConfiguration(work, fixture("two_phases.ang").string(), (work / "ni.cpt").string(), "1 0.1 1");
    std::ostringstream console;
    EXPECT_EQ(import::runImpo(work, console), 0);
    EXPECT_EQ(readBytes(work / "STATUS.TEX"), "1\n");
    const std::string listing = readBytes(work / "IMPO.LST");
    EXPECT_NE(listing.find("written          : 2"), std::string::npos) << listing;
    EXPECT_NE(listing.find("confidence index >= 0.1"), std::string::npos) << listing;
    EXPECT_TRUE(fs::exists(work / "ni.cpt"));
}

TEST(ImpoProgram, FailureLeavesStatusZeroAndNoOutput) {
    const fs::path work = scratchDirectory();
    writeBytes(work / "old.cpt", "an earlier run's output\n");
    writeConfiguration(work, fixture("two_phases.ang").string(), "old.cpt", "0 0 0");  // two phases, none chosen
    std::ostringstream console;
    EXPECT_NE(import::runImpo(work, console), 0);
    EXPECT_EQ(readBytes(work / "STATUS.TEX"), "0\n");
    const std::string listing = readBytes(work / "IMPO.LST");
    EXPECT_NE(listing.find("*** IMPO ERROR: "), std::string::npos) << listing;
    EXPECT_NE(listing.find("choose one"), std::string::npos) << listing;
    EXPECT_FALSE(fs::exists(work / "old.cpt"));
}

TEST(ImpoProgram, BadConfigurationValuesAreRefused) {
    const fs::path work = scratchDirectory();
    writeConfiguration(work, fixture("two_phases.ang").string(), "x.cpt", "1 -2 0");
    std::ostringstream console;
    EXPECT_NE(import::runImpo(work, console), 0);
    EXPECT_NE(readBytes(work / "IMPO.LST").find("IMPO.CFG, line 5: the quality threshold"), std::string::npos)
        << readBytes(work / "IMPO.LST");
}

}  // namespace
