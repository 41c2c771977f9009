// WEDR2 from its workbench's defaults on the demonstration pole figures: the new layout, the
// file as it was.
#include "../muta/StagedDemoRun.h"

#include <gtest/gtest.h>

TEST(StagedDemo, WedrRunsOnItsDemonstrationFile) {
    kesa::testing::TempDir work;
    const std::string cfg = "0 200\n\"Default for WEDR" + std::string(59, ' ') + "\"\n" + work.file("DEMO1.XPa").string() + "\n0\n";
    ASSERT_EQ(staged::runStaged("WEDR2", work.path(), {{"WEDR.CFG", cfg}, {"WEDR.INP", staged::demoFile("DEMO1.XPa")}}),
              "1\n");
    EXPECT_EQ(kesa::testing::readFile(work.file("WEDR.XPC")), staged::demoFile("DEMO1.XPa"));
}
