// TEVI2 from its workbench's configuration on the demonstration's Macintosh file.
#include "../muta/StagedDemoRun.h"

#include <gtest/gtest.h>

TEST(StagedDemo, TeviRunsOnItsDemonstrationFile) {
    kesa::testing::TempDir work;
    const std::string cfg = "0 200\nFrom MAC/Unix to PC\n" + work.file("DEMOMac.XPa").string() + "\n";
    ASSERT_EQ(staged::runStaged("TEVI2", work.path(), {{"TEVI.CFG", cfg}, {"TEVI.INP", staged::demoFile("DEMOMac.XPa")}}),
              "1\n");
    std::string unix = kesa::testing::readFile(work.file("TEVI.XMU"));
    std::erase(unix, '\r');
    EXPECT_EQ(unix, staged::demoFile("DEMO1.XPa"));
}
