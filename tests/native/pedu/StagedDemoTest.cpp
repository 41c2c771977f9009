// PEDU2 from its workbench's defaults on the demonstration figures and tags.
#include "../muta/StagedDemoRun.h"

#include <gtest/gtest.h>

TEST(StagedDemo, PeduRunsOnItsDemonstrationFiles) {
    kesa::testing::TempDir work;
    const std::string title = "\"Default for PEDU" + std::string(59, ' ') + "\"\n";
    const std::string cfg = "0 200\n" + title + work.file("DEMO6.XPa").string() + "\n" + title + work.file("DEMO6.XTa").string() + "\n";
    ASSERT_EQ(staged::runStaged("PEDU2", work.path(),
                                {{"PEDU.CFG", cfg}, {"PEDU.INP", staged::demoFile("DEMO6.XPa")}, {"PEDU.IN2", staged::demoFile("DEMO6.XTa")}}),
              "1\n");
    EXPECT_EQ(kesa::testing::readFile(work.file("PEDU.XPT")), staged::demoFile("DEMO1.XPa"));
}
