// DUMK2 from its workbench's defaults on the demonstration listing: the demonstration ODF.
#include "../muta/StagedDemoRun.h"

#include <gtest/gtest.h>

TEST(StagedDemo, DumkRunsOnItsDemonstrationFile) {
    kesa::testing::TempDir work;
    const std::string cfg = "0 200\n\"Default for DUMK" + std::string(59, ' ') + "\"\n" + work.file("DEMO1.STa").string() + "\n";
    ASSERT_EQ(staged::runStaged("DUMK2", work.path(), {{"DUMK.CFG", cfg}, {"DUMK.INP", staged::demoFile("DEMO1.STa")}}),
              "1\n");
    EXPECT_EQ(kesa::testing::readFile(work.file("DUMK.YOX")), staged::demoFile("DEMO1.YOa"));
}
