// The staged program itself, started as the launcher starts it: no arguments, the work
// directory current, the fixed directory from the environment, input from a pipe.
#include "KesaRunSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>

namespace kesa {
namespace {

using namespace kesa::testing;

struct ProgramRun {
    int exitCode;
    std::string console;
};

ProgramRun runProgram(const RunDirectory& dir, const std::string& input, const std::string& prefix = {}) {
    std::filesystem::create_directories(dir.work());
    writeFile(dir.work() / "console.in", input);
    const std::string command = "cd '" + dir.work().string() + "' && QUINDOL_FIXED_DIR='" + dir.fixed().string() + "' " + prefix + "'"
                                + KESA_PROGRAM + "' < console.in > console.out 2>&1";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.workFile("console.out")};
}

TEST(KesaProgram, RunsOnTheDemonstrationFileFromItsWorkDirectory) {
    RunDirectory dir;
    dir.copyData("DEMO2.CPa", "KESA.INP");
    RunSetup setup;
    setup.orientationFile = "KESA.INP";
    setup.sampleCode = 1;
    setup.lend = 22;
    dir.configure(setup);
    const ProgramRun run = runProgram(dir, "\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.console.find("Press Enter"), std::string::npos);
    EXPECT_NE(run.console.find("NUMBER SINGLE ORIENTATIONS    :    240  OUT OF    240"), std::string::npos) << run.console;
    EXPECT_NE(run.console.find("\n    22        0.24835"), std::string::npos) << run.console;
    EXPECT_NE(run.console.find("   ***   PROGRAM FINISHED   ***"), std::string::npos);
    EXPECT_EQ(dir.status(), "1\n");
    EXPECT_EQ(lines(dir.workFile("KESA.HCC"))[1].substr(0, 9), "KESA.HCC ");
    EXPECT_EQ(lines(dir.workFile("KESA.HCU"))[2], "    7    7");
}

TEST(KesaProgram, FailuresEndInOrderWithStatusZero) {
    RunDirectory dir;
    // no configuration: a run-time error report
    ProgramRun run = runProgram(dir, "");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.console.find("KESA RUN-TIME ERROR"), std::string::npos) << run.console;
    EXPECT_EQ(dir.status(), "0\n");

    // an orientation file that is not there: an orderly end
    RunSetup setup;
    setup.orientationFile = "NONE.CPa";
    dir.configure(setup);
    run = runProgram(dir, "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.console.find("*** INVALID FILE NAME :  NONE.CPa"), std::string::npos) << run.console;
    EXPECT_EQ(dir.status(), "0\n");
}

TEST(KesaProgram, AConfigurationThatIsNotARegularFileIsRefusedWithoutWaiting) {
    for (const char* kind : {"fifo", "directory"}) {
        RunDirectory dir;
        const std::filesystem::path configuration = dir.fixed() / "KESA.CFG";
        if (std::string(kind) == "fifo") ASSERT_EQ(::mkfifo(configuration.c_str(), 0600), 0);
        else std::filesystem::create_directories(configuration);
        // `timeout` only guards against a run that waits on the FIFO for ever (exit code 124).
        const ProgramRun run = runProgram(dir, "\n", "timeout 20 ");
        EXPECT_EQ(run.exitCode, 1) << kind << run.console;
        EXPECT_NE(run.console.find("is not a regular file"), std::string::npos) << kind << run.console;
        EXPECT_EQ(dir.status(), "0\n") << kind;
    }
}

}  // namespace
}  // namespace kesa
