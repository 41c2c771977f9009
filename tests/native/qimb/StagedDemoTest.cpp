// QIMB2 from its workbench's defaults: the angles 0 0 0 are the cube orientation.
#include "../muta/StagedDemoRun.h"

#include <gtest/gtest.h>

TEST(StagedDemo, QimbRunsOnItsDefaults) {
    kesa::testing::TempDir work;
    const std::string cfg = "0 200\n\"Default Output File" + std::string(56, ' ') + "\"\nQIMB.LST\n1\n0 0 0\n";
    ASSERT_EQ(staged::runStaged("QIMB2", work.path(), {{"QIMB.CFG", cfg}}), "1\n");
    const std::vector<std::string> lines = kesa::testing::lines(kesa::testing::readFile(work.file("QIMB.LST")));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[3], "2");
    EXPECT_EQ(lines[4], "   0   0   1   1   0   0");
}
