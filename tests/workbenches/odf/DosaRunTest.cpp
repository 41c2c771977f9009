// Real runs of the DOSA workbench through the launcher Temp.pif, with contract programs
// installed under the command word DOSA2.
#include "DosaFixture.h"

#include "forms/GridCells.h"
#include "odf/overlaps/FormOVERLAPS.h"

#include <QComboBox>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

using DosaRun = DosaTest;

// The files OKAY2 writes when named in $CONTRACT_OUTPUTS; each holds its own name and a line
// break, as the checks below read them.
const QStringList kOutputs = {u"DOSA.XPX"_s, u"DOSA.YOD"_s, u"DOSA.LST"_s};

// The success box's text: the data file, then one line per output with `base` before the
// description, and a closing blank line; `base` is empty for a data file without a dot.
QString successText(const QString& dataFile, const QString& base) {
    return u"Calculations on "_s + dataFile + u" were successful!\n\n"_s + u"Output files: \n"_s + u" - "_s + base +
           u"XPX has experimental and calculated pole figures\n"_s + u" - "_s + base + u"YOD has binary ODF\n"_s +
           u" - "_s + base + u"LST has listing and error messages\n"_s + u"\n"_s;
}

// Empty bytes for a file that cannot be opened, so a missing file differs from any non-empty
// content.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DosaRunWithChosenFile : public DosaRun {
protected:
    // Loads the workbench and chooses `data` with Change File.
    FormDOSA& loadWith(const QString& data) {
        // The fake answers the file dialog that Change File opens, so the answer is queued before
        // the click.
        FormDOSA& f = load();
        fake.chooseFile(data);
        f.CommandChangeFile->click();
        EXPECT_EQ(f.TextDataFile->text(), data);
        return f;
    }

    // The edits of the hand-checked DOSA.CFG: iteration steps 30, convergence 0.25, row 1 up to
    // 85 degrees, row 2 unused, row 3 from 5 degrees and overlapped by 220 (60 %) and 311 (40 %).
    void editAsExpected(FormDOSA& f) {
        f.control<QLineEdit>(u"TextITZ"_s)->setText(u"30"_s);
        f.control<QLineEdit>(u"TextVITPRO"_s)->setText(u"0.25"_s);
        f.Textthetamax[0]->setText(u"85"_s);
        f.Textthetamin[2]->setText(u"5"_s);
        // This click toggles row 2's check box, leaving that row unused as the expected
        // configuration has it.
        f.Check1[1]->click();
        // The script is queued before the click that shows FormOVERLAPS, since the display runs it
        // at once while the dialog is shown.
        display.whileShown(u"FormOVERLAPS"_s, [](QDialog& dialog) {
            auto& overlaps = static_cast<FormOVERLAPS&>(dialog);
            overlaps.ComboHKL->setCurrentIndex(1);  // 111, 220: the checked rows
            const QStringList cells = {u"2"_s, u"2"_s, u"0"_s, u"60"_s, u"3"_s, u"1"_s, u"1"_s, u"40"_s};
            // Eight cells fill rows 1 and 2 four at a time: n = 5 gives row 2, column 2, the
            // second index of 311.
            for (int n = 0; n < cells.size(); ++n) setGridText(overlaps.GridHKL, 1 + n / 4, 1 + n % 4, cells[n]);
            overlaps.CommandOK->click();
        });
        f.CommandOverlaps->click();
        // isOverlapped counts rows from 0, so 2 is the third row, 220.
        ASSERT_TRUE(f.isOverlapped(2));
    }
};

TEST_F(DosaRunWithChosenFile, SuccessfulRunWritesTheFilesReportsAndCopiesTheOutputs) {
    const QString data = dataFile(u"user/SAMPLE.XPE"_s);
    FormDOSA& f = loadWith(data);
    editAsExpected(f);
    // OKAY2 reads CONTRACT_OUTPUTS when it runs, so setting it after the install is enough.
    ASSERT_TRUE(installProgramAs(u"OKAY2"_s, u"DOSA2"_s));
    qputenv("CONTRACT_OUTPUTS", kOutputs.join(u' ').toLatin1());
    forgetBoxes();
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    // The expected configuration carries @DATAFILE@ where the chosen path goes, since the path
    // differs from run to run.
    QByteArray expected = fileBytes(QStringLiteral(QUINDOL_SOURCE_DIR "/tests/workbenches/odf/expected/DOSA.CFG"));
    ASSERT_FALSE(expected.isEmpty());
    expected.replace("@DATAFILE@", data.toUtf8());
    EXPECT_EQ(work.read(u"DOSA.CFG"_s), expected);
    // DOSA.INP is a byte copy of the data file.
    EXPECT_EQ(work.read(u"DOSA.INP"_s), fileBytes(demoSource()));
    // Temp.BAT holds the command word alone on a line.
    EXPECT_EQ(work.read(u"Temp.BAT"_s), QByteArray("DOSA2\n"));

    const QString base = work.file(u"user/SAMPLE."_s);
    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].title, u"DOSARun"_s);
    EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Warning);
    EXPECT_EQ(fake.boxes[0].text, successText(data, base));
    // OutputMessage keeps the part after the first blank line, without its final line break.
    EXPECT_EQ(shell().OutputMessage, successText(data, base).section(u"\n\n"_s, 1).chopped(1));
    for (const QString& extension : {u"XPX"_s, u"YOD"_s, u"LST"_s})
        EXPECT_EQ(fileBytes(base + extension), (u"DOSA."_s + extension + u'\n').toLatin1()) << extension.toStdString();
    // The busy state set for the run is cleared once it ends.
    EXPECT_FALSE(fake.busy);
}

// The staged DOSA2 itself on the demonstration pole figures, as the form sets them up: the
// binary ODF and the figure file are copied next to the data file, and the figure file holds
// the three measured figures each beside its recalculated one.
TEST_F(DosaRunWithChosenFile, TheStagedProgramTurnsTheDemonstrationFiguresIntoAnOdf) {
    const QString staged = QStringLiteral(QUINDOL_STAGE_DIR "/DOSA2");
    ASSERT_TRUE(QFileInfo::exists(staged)) << "DOSA2 is not staged";
    // QFile::copy does not overwrite, so an earlier DOSA2 in WorkDir is removed first.
    QFile::remove(work.file(u"DOSA2"_s));
    ASSERT_TRUE(QFile::copy(staged, work.file(u"DOSA2"_s)));
    const QString data = dataFile(u"user/SAMPLE.XPE"_s);
    loadWith(data);
    forgetBoxes();
    click(u"CommandRun"_s);

    // On failure the listing is printed to help find the cause.
    EXPECT_EQ(shell().ErrorFlag, 0) << work.read(u"DOSA.LST"_s).toStdString();
    const QString base = work.file(u"user/SAMPLE."_s);
    ASSERT_EQ(boxTitles(), QStringList{u"DOSARun"_s});
    EXPECT_EQ(fake.boxes[0].text, successText(data, base));
    const QByteArray odf = fileBytes(base + u"YOD"_s);
    EXPECT_EQ(odf, fileBytes(work.file(u"DOSA.YOD"_s)));
    // A lower bound on the binary ODF's size only; its values are not checked.
    EXPECT_GT(odf.size(), 19 * 19 * 19 * 4);
    const QByteArray figures = fileBytes(base + u"XPX"_s);
    // Each of the three figures appears once as measured and once recalculated.
    EXPECT_EQ(figures.count("Experimental "), 3);
    EXPECT_EQ(figures.count("from the ODF of DOSA, RP0"), 3);
    EXPECT_TRUE(fileBytes(base + u"LST"_s).contains("Total RP0"));
}

// A data file named with line breaks would rewrite the lines of DOSA.CFG after its path: Run
// refuses it by name before anything is written.
TEST_F(DosaRunWithChosenFile, ADataFileNamedWithALineBreakIsRefusedBeforeAnythingIsWritten) {
    // The path embeds "\n11 1\n", which would put extra lines into DOSA.CFG after the path.
    loadWith(dataFile(u"user/evil\n11 1\n.XPE"_s));
    ASSERT_TRUE(installProgramAs(u"OKAY2"_s, u"DOSA2"_s));
    forgetBoxes();
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(boxTitles(), QStringList{u"MiscMessage"_s});
    EXPECT_EQ(fake.boxes[0].text, u"The data file's path holds a line break (U+000A), which a configuration "
                                  u"file cannot carry.\nRename the file or choose another."_s);
    // Refused before writing: neither DOSA.CFG nor Temp.BAT exists.
    EXPECT_FALSE(QFileInfo::exists(work.file(u"DOSA.CFG"_s)));
    EXPECT_FALSE(QFileInfo::exists(work.file(u"Temp.BAT"_s)));
}

TEST_F(DosaRunWithChosenFile, ReopeningShowsTheDataFileWithTheSavedParametersAndOverlaps) {
    const QString data = dataFile(u"user/SAMPLE.XPE"_s);
    FormDOSA& f = loadWith(data);
    editAsExpected(f);
    ASSERT_TRUE(installProgramAs(u"OKAY2"_s, u"DOSA2"_s));
    click(u"CommandRun"_s);
    ASSERT_EQ(shell().ErrorFlag, 0);
    click(u"CommandCancel"_s);
    // Processing the deferred deletes lets the cancelled form go before DOSALoad runs again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    forgetBoxes();
    DOSALoad();
    // No box: the DOSA.CFG written by the run is read, so no default warning appears.
    EXPECT_TRUE(fake.boxes.isEmpty());
    FormDOSA& again = form();
    EXPECT_EQ(again.TextDataFile->text(), data);
    EXPECT_TRUE(again.TextTitle->text().startsWith(u"Cu sheet"_s));
    EXPECT_EQ(again.control<QLineEdit>(u"TextITZ"_s)->text(), u"30"_s);
    EXPECT_EQ(again.control<QLineEdit>(u"TextVITPRO"_s)->text(), u"0.25"_s);
    // Polar ranges are the data file's again; the selection and overlaps the configuration's.
    EXPECT_EQ(again.Textthetamax[0]->text(), u"90"_s);
    EXPECT_EQ(again.Textthetamin[2]->text(), u"0"_s);
    EXPECT_TRUE(again.Check1[0]->isChecked());
    EXPECT_FALSE(again.Check1[1]->isChecked());
    EXPECT_TRUE(again.Check1[2]->isChecked());
    EXPECT_TRUE(again.isOverlapped(2));
    // Two rows stay checked after row 2 was toggled off.
    EXPECT_EQ(again.TextSelectedPoleFigures->text(), u"2"_s);

    // The overlaps dialog shows the saved set of 220.
    QStringList shownCells;
    // The dialog's cells for 220 are recorded, and Cancel closes it without changes.
    display.whileShown(u"FormOVERLAPS"_s, [&](QDialog& dialog) {
        auto& overlaps = static_cast<FormOVERLAPS&>(dialog);
        overlaps.ComboHKL->setCurrentIndex(1);
        for (int row = 1; row <= 3; ++row)
            for (int col = 1; col <= 4; ++col) shownCells << gridText(overlaps.GridHKL, row, col);
        overlaps.CommandCancel->click();
    });
    again.CommandOverlaps->click();
    // Row 3 is empty: only the two overlapping reflections were saved.
    EXPECT_EQ(shownCells, (QStringList{u"2"_s, u"2"_s, u"0"_s, u"60"_s, u"3"_s, u"1"_s, u"1"_s, u"40"_s, u"0"_s,
                                       u"0"_s, u"0"_s, u"0"_s}));
}

// ZERO2 installed as DOSA2 makes the run fail; the shell's abort box comes first, then the
// workbench's failure box, each with a beep.
TEST_F(DosaRunWithChosenFile, FailingRunReportsAbortedThenFailed) {
    const QString data = dataFile(u"user/SAMPLE.XPE"_s);
    loadWith(data);
    ASSERT_TRUE(installProgramAs(u"ZERO2"_s, u"DOSA2"_s));
    forgetBoxes();
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(boxTitles(), (QStringList{u"MiscShell"_s, u"DOSARun"_s}));
    EXPECT_TRUE(fake.boxes[0].text.startsWith(u"DOSA2 was aborted.\nCheck DOSA2.LST for error messages."_s));
    EXPECT_EQ(fake.boxes[1].text, u"DOSARun Calculations on "_s + data + u" failed!"_s);
    EXPECT_EQ(fake.boxes[1].icon, MsgIcon::Warning);
    EXPECT_EQ(fake.beeps, 2);
    EXPECT_TRUE(QFileInfo::exists(work.file(u"DOSA.CFG"_s)));  // written before the run
    // A failed run copies nothing next to the data file.
    for (const QString& extension : {u"XPX"_s, u"YOD"_s, u"LST"_s})
        EXPECT_FALSE(QFileInfo::exists(work.file(u"user/SAMPLE."_s) + extension));
}

// A directory at SAMPLE.YOD makes the ODF's copy fail after the program succeeded: the success box
// is shown, then a critical box with the copy's error, and ErrorFlag ends at -1.
TEST_F(DosaRunWithChosenFile, CopyThatFailsIsReportedAfterTheSuccessBox) {
    const QString data = dataFile(u"user/SAMPLE.XPE"_s);
    QDir().mkpath(work.file(u"user/SAMPLE.YOD"_s));  // a directory where the ODF's copy should go
    loadWith(data);
    ASSERT_TRUE(installProgramAs(u"OKAY2"_s, u"DOSA2"_s));
    qputenv("CONTRACT_OUTPUTS", kOutputs.join(u' ').toLatin1());
    forgetBoxes();
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, -1);
    ASSERT_EQ(boxTitles(), (QStringList{u"DOSARun"_s, u"DOSARun"_s}));
    EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Warning);
    EXPECT_EQ(fake.boxes[1].icon, MsgIcon::Critical);
    EXPECT_FALSE(fake.boxes[1].text.isEmpty());
    // YOD is copied first; the copies after the failing one are not made.
    EXPECT_FALSE(QFileInfo::exists(work.file(u"user/SAMPLE.XPX"_s)));
}

// Without a dot the base is empty, so the copies are named by extension alone, "XPX", "YOD" and
// "LST", and land in the current directory.
TEST_F(DosaRunWithChosenFile, DataFileWithoutADotGetsCopiesInTheCurrentDirectory) {
    const QString data = dataFile(u"user/SAMPLE"_s);
    QTemporaryDir current;
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    loadWith(data);
    ASSERT_TRUE(installProgramAs(u"OKAY2"_s, u"DOSA2"_s));
    qputenv("CONTRACT_OUTPUTS", kOutputs.join(u' ').toLatin1());
    forgetBoxes();
    click(u"CommandRun"_s);

    ASSERT_EQ(fake.boxes.size(), 1);
    EXPECT_EQ(fake.boxes[0].text, successText(data, QString()));
    for (const QString& name : {u"XPX"_s, u"YOD"_s, u"LST"_s})
        EXPECT_EQ(fileBytes(QDir(current.path()).filePath(name)), (u"DOSA."_s + name + u'\n').toLatin1());
}

}  // namespace
}  // namespace quindol::testing
