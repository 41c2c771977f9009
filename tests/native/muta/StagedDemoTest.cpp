// MUTA2 from its workbench's defaults on the demonstration ODF: Matthies' oblique sections of
// the ODF as it stands, read by the plotters' reader.
#include "PoleFigureFile.h"
#include "StagedDemoRun.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(StagedDemo, MutaRunsOnItsDemonstrationFile) {
    kesa::testing::TempDir work;
    const std::string cfg = "0 200\n\"Default for MUTA" + std::string(59, ' ') + "\"\n" + work.file("DEMO1.YOa").string()
                            + "\n7 3 1\n1 1 1 90 90 90\n9.262177 0.20000556 2.9743278 0\n0\n0 0\n2\n1\n0\n"
                              "0 360 5\n0 90 5\n0 45 2.5\n0 0 0\n0 0 0\n0 0 0\n";
    ASSERT_EQ(staged::runStaged("MUTA2", work.path(), {{"MUTA.CFG", cfg}, {"MUTA.INP", staged::demoFile("DEMO1.YOa")}}), "1\n")
        << kesa::testing::readFile(work.file("MUTA.LST"));
    std::istringstream in(kesa::testing::readFile(work.file("MUTA.XSE")));
    const programs::PoleFigureRead read = programs::readPoleFigureFile(in, 100);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.figures.size(), 73u);
    EXPECT_EQ(read.figures[0].azimuths, 19);
    EXPECT_EQ(kesa::testing::readFile(work.file("MUTA.YSE")).size(), staged::demoFile("DEMO1.YOa").size());
}
