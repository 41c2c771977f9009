/*
 * Tests the file choosers that fill a line edit with a path picked in the fake's dialog.
 * chooserFilter builds label and pattern pairs separated by "|". toQtNameFilters turns those pairs
 * into the ";;" filter string that the dialog request carries, and requestForFlags maps dialog
 * flags to the request's must-exist and confirm-overwrite fields. The choosers read and change the
 * shared shell DataDir and ErrorFlag and must restore the process's current directory. A null box
 * or a vanished DataDir is reported in a box whose title names a chooser.
 */
#include "forms/FileChoosers.h"

#include "support/FakeUi.h"
#include "support/TempWorkDir.h"

#include <QDir>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quindol {
namespace {

using testing::FakeUi;
using testing::TempWorkDir;

TEST(ChooserFilter, BuildsTheDialogPairsFromTypeWordAndPattern) {
    EXPECT_EQ(chooserFilter(u"X??"_s, u"*.x??"_s), u"X?? Files (*.X?\?)|*.x??|All Files (*.*)|*.*"_s);
    // A pattern without a star is kept as it stands and is only upper-cased in the label.
    EXPECT_EQ(chooserFilter(u"CPT"_s, u".cpt"_s), u"CPT Files (.CPT)|.cpt|All Files (*.*)|*.*"_s);
}

TEST(ChooserFilter, ConvertsPairsToQtNameFilters) {
    // The Qt form keeps the label text, puts the pair's own pattern in the parentheses and turns
    // "*.*" into "*".
    EXPECT_EQ(toQtNameFilters(chooserFilter(u"X??"_s, u"*.x??"_s)), u"X?? Files (*.x?\?);;All Files (*)"_s);
    EXPECT_EQ(toQtNameFilters(cptChooserFilter()),
              u"CPT Files (*.cp* *.CP*);;EUL Files (*.eul *.EUL);;All Files (*)"_s);
}

TEST(ChooserFilter, DialogFlagsMapToTheRequest) {
    // An open request requires an existing file and asks no overwrite question; a save request
    // confirms overwriting and does not require an existing file.
    const FileDialogRequest open = requestForFlags(kOpenExistingFlags);
    EXPECT_TRUE(open.mustExist);
    EXPECT_FALSE(open.confirmOverwrite);
    const FileDialogRequest save = requestForFlags(kSaveConfirmFlags);
    EXPECT_FALSE(save.mustExist);
    EXPECT_TRUE(save.confirmOverwrite);
}

class Choosers : public ::testing::Test {
protected:
    void SetUp() override {
        // data holds the file to pick and elsewhere becomes the current directory. The work dir,
        // the current dir and DataDir can then be told apart, and a test can see that the current
        // dir was restored; the box's old path shows when a chooser left the box alone.
        QDir(work.path()).mkpath(u"data"_s);
        QDir(work.path()).mkpath(u"elsewhere"_s);
        work.write(u"data/SAMPLE.XPE"_s, "x");
        QDir::setCurrent(work.file(u"elsewhere"_s));
        box.setText(u"/old/OLD.XPE"_s);
    }
    QString picked() const { return work.file(u"data/SAMPLE.XPE"_s); }

    TempWorkDir work;
    FakeUi fake;
    QLineEdit box;
};

TEST_F(Choosers, ChangeFilePutsThePathInTheBoxAndMovesDataDir) {
    fake.chooseFile(picked());
    MiscChangeFile(u"X??"_s, u"*.x??"_s, &box);

    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(box.text(), picked());
    // ChangeFile moves DataDir to the directory of the picked file.
    EXPECT_EQ(shell().DataDir, work.file(u"data"_s));
    EXPECT_EQ(QDir::currentPath(), work.file(u"elsewhere"_s));  // restored
    ASSERT_EQ(fake.fileRequests.size(), 1);
    const FileDialogRequest& request = fake.fileRequests.first();
    // The dialog starts in DataDir, which these tests expect to begin as the work directory, with
    // no file name and the first filter selected, the index counting from one.
    EXPECT_EQ(request.initialDir, work.path());
    EXPECT_TRUE(request.fileName.isEmpty());
    EXPECT_EQ(request.filter, u"X?? Files (*.x?\?);;All Files (*)"_s);
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_TRUE(request.mustExist);
    EXPECT_TRUE(fake.boxes.isEmpty());
}

TEST_F(Choosers, CancellingAnOpenChooserLeavesTextAndDataDir) {
    using Chooser = void (*)(QLineEdit*);
    // Both change choosers and the CPT chooser must behave the same way on cancel.
    const Chooser choosers[] = {
        [](QLineEdit* b) { MiscChangeFile(u"X??"_s, u"*.x??"_s, b); },
        [](QLineEdit* b) { MiscChangeFile2(u"X??"_s, u"*.x??"_s, b); },
        [](QLineEdit* b) { MiscChangeCPT(b); },
    };
    for (Chooser choose : choosers) {
        fake.cancelFileDialog();
        choose(&box);
        EXPECT_EQ(box.text(), u"/old/OLD.XPE"_s);
        EXPECT_EQ(shell().DataDir, work.path());
        EXPECT_EQ(shell().ErrorFlag, 0);
        EXPECT_EQ(QDir::currentPath(), work.file(u"elsewhere"_s));
    }
    EXPECT_TRUE(fake.boxes.isEmpty());
}

TEST_F(Choosers, ChangeFile2StartsInTheCurrentDirectoryAndKeepsDataDir) {
    fake.chooseFile(picked());
    MiscChangeFile2(u"X??"_s, u"*.x??"_s, &box);

    EXPECT_EQ(box.text(), picked());
    EXPECT_EQ(shell().DataDir, work.path());
    ASSERT_EQ(fake.fileRequests.size(), 1);
    // ChangeFile2 starts in the current directory instead of DataDir and leaves DataDir as it was.
    EXPECT_EQ(fake.fileRequests.first().initialDir, work.file(u"elsewhere"_s));
}

TEST_F(Choosers, ChangeCptOffersComponentAndOrientationFiles) {
    fake.chooseFile(picked());
    MiscChangeCPT(&box);

    EXPECT_EQ(box.text(), picked());
    EXPECT_EQ(shell().DataDir, work.file(u"data"_s));
    ASSERT_EQ(fake.fileRequests.size(), 1);
    EXPECT_EQ(fake.fileRequests.first().filter,
              u"CPT Files (*.cp* *.CP*);;EUL Files (*.eul *.EUL);;All Files (*)"_s);
}

TEST_F(Choosers, NewFileAsksToConfirmOverwritingAndLeavesDataDir) {
    const QString target = work.file(u"data/NEW.CPT"_s);
    fake.chooseFile(target);
    MiscNewFile(u"CPT"_s, u".cpt"_s, &box);

    EXPECT_EQ(box.text(), target);
    // NewFile does not move DataDir.
    EXPECT_EQ(shell().DataDir, work.path());
    ASSERT_EQ(fake.fileRequests.size(), 1);
    const FileDialogRequest& request = fake.fileRequests.first();
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_FALSE(request.mustExist);
    EXPECT_EQ(request.initialDir, work.path());
}

TEST_F(Choosers, CancellingNewFileEmptiesTheBox) {
    fake.cancelFileDialog();
    MiscNewFile(u"CPT"_s, u".cpt"_s, &box);
    // Unlike the change choosers, a cancelled NewFile clears the box.
    EXPECT_TRUE(box.text().isEmpty());
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_TRUE(fake.boxes.isEmpty());
}

TEST_F(Choosers, AVanishedDataDirIsReportedOnceAndTheNextChooserStartsInWorkDir) {
    // Points DataDir at a directory that does not exist.
    shell().DataDir = work.file(u"gone"_s);
    MiscChangeFile(u"X??"_s, u"*.x??"_s, &box);

    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes.first().title, u"MiscChangeFile"_s);
    EXPECT_EQ(fake.boxes.first().icon, MsgIcon::Critical);
    // The error comes before any dialog is requested, and the box keeps its old path.
    EXPECT_TRUE(fake.fileRequests.isEmpty());
    EXPECT_EQ(box.text(), u"/old/OLD.XPE"_s);

    fake.chooseFile(picked());
    MiscChangeFile(u"X??"_s, u"*.x??"_s, &box);
    EXPECT_EQ(shell().ErrorFlag, 0);
    // The next call succeeds, and its dialog starts in the work directory.
    EXPECT_EQ(fake.fileRequests.first().initialDir, work.path());
}

TEST_F(Choosers, AMissingTextBoxIsAnErrorUnderTheChoosersName) {
    const struct {
        void (*choose)();
        QString title;
    } cases[] = {
        {[] { MiscChangeFile(u"X??"_s, u"*.x??"_s, nullptr); }, u"MiscChangeFile"_s},
        {[] { MiscNewFile(u"X??"_s, u"*.x??"_s, nullptr); }, u"MiscChangeFile"_s},
        {[] { MiscChangeFile2(u"X??"_s, u"*.x??"_s, nullptr); }, u"MiscChangeFile2"_s},
        {[] { MiscChangeCPT(nullptr); }, u"MiscChangeCPT"_s},
    };
    // Each chooser given a null box sets ErrorFlag to -1 and shows one box titled as in the table.
    for (const auto& c : cases) {
        fake.boxes.clear();
        c.choose();
        EXPECT_EQ(shell().ErrorFlag, -1);
        ASSERT_EQ(fake.boxes.size(), 1);
        EXPECT_EQ(fake.boxes.first().title, c.title);
    }
}

}  // namespace
}  // namespace quindol
