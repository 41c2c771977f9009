// The PAXE workbench: the outputs asked for (an odd or even part asks for the parts below),
// the settings file read back, the file in use shown in its frame while the other is blanked
// (chosen or created with an editor), and runs on a component file, on a fibre file and on none.
#include "core/ShellState.h"
#include "odf/paxe/ModulePAXE.h"
#include "workbenches/kit/DeclaredWorkbenchFixture.h"
#include "workbenches/kit/ScriptedModalDisplay.h"
#include "workbenches/odf/ComponentEditorScript.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

// The title field written for the file that is not in use: 75 spaces between double quotes, the
// same width a typed title such as "Model" is padded to (5 characters plus 70 spaces).
const QByteArray kBlankTitle = '"' + QByteArray(75, ' ') + '"';
// Output names passed to installSucceedingProgram; the tests expect each copied output to hold its
// own name and a newline, e.g. DEMO1.YOS holding "PAXE.YOS\n".
const QString kAllOutputs = u"PAXE.YOS PAXE.YOE PAXE.YOO PAXE.LST"_s;

class PaxeWorkbench : public DeclaredWorkbenchTest<paxeModule> {
protected:
    // A fatal failure in the base SetUp returns before the demos are installed; DEMO1.CPa serves
    // as the component file and DEMO1.CFa as the fibre file in the tests below.
    void SetUp() override {
        DeclaredWorkbenchTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(installDemo(u"DEMO1.CPa"_s));
        ASSERT_TRUE(installDemo(u"DEMO1.CFa"_s));
    }

    QString demo() const { return work.file(u"DEMO1.CPa"_s); }
    QString fibres() const { return work.file(u"DEMO1.CFa"_s); }

    // A settings file naming `file` and `fibreFile` with their counts, and the three flags.
    void writeSettings(const QString& file, const QString& fibreFile, const QByteArray& counts,
                       const QByteArray& flags) const {
        // The line after the two paths is `counts` followed by 0, so "5 0" gives "5 0 0"; in the
        // settings a run writes, these three numbers follow TextSTNumber, TextFiNumber and TextFon
        // (5 0 0.1 for the demo, 0 1 0.2 for a new fibre file).
        work.write(u"PAXE.CFG"_s, "0 200\n\"Saved\"\n" + file.toUtf8() + "\n\"Fibres\"\n" + fibreFile.toUtf8() + "\n" +
                                      counts + " 0\n7 3\n1 1 1 90 90 90\n7.5\n" + flags);
    }

    QCheckBox* check(const QString& name) const { return control<QCheckBox>(name); }
    QString text(const QString& name) const { return control(name)->text(); }

    // The success box of a run on `file`, listing these outputs (base name of `file` + line).
    static QString report(const QString& file, const QStringList& outputs) {
        QString text = u"Calculations on "_s + file + u" were successful!\n\nOutput files: \n"_s;
        // The base keeps the dot: "/w/DEMO1.CPa" gives "/w/DEMO1.", so the YOS line reads " -
        // /w/DEMO1.YOS has binary 'sum' ODF"; a name with no dot gives an empty base.
        const QString base = file.left(file.lastIndexOf(u'.') + 1);
        for (const QString& output : outputs) text += u" - "_s + base + output + u'\n';
        // The PAXE.LST line ends every report, even when no part is listed.
        return text + u" - PAXE.LST has error messages\n"_s;
    }
    // Kept in the order sum, even, odd, the same order as the three flags at the end of the
    // settings file, so each case below lists a prefix of it.
    static inline const QStringList kThreeParts = {u"YOS has binary 'sum' ODF"_s, u"YOE has binary 'even' ODF"_s,
                                                   u"YOO has binary 'odd' ODF"_s};
};

TEST_F(PaxeWorkbench, OnlyOddAsksForAllThreePartsAndTheRunReportsAndCopiesThem) {
    load();
    // On first load the component count comes from the defaults and the fibre fields are blank.
    EXPECT_EQ(text(u"TextSTNumber"_s), u"5"_s);
    EXPECT_EQ(text(u"TextDataFile2"_s), u" "_s);  // the component file is in use
    check(u"CheckSum"_s)->setChecked(false);
    check(u"CheckOdd"_s)->setChecked(true);
    control(u"TextTitle"_s)->setText(u"Model"_s);
    // Odd alone is checked, yet all three flags come out as 1: asking for the odd part brings in
    // the even and sum parts.
    ASSERT_TRUE(installSucceedingProgram(kAllOutputs));
    click(u"CommandRun"_s);

    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(record().SumFlag, 1);
    EXPECT_EQ(record().EvenFlag, 1);
    EXPECT_EQ(record().OddFlag, 1);
    // The typed title is padded to 75 inside its quotes; the fibre title is blank and the fibre
    // path a single space because only the component file is in use.
    EXPECT_EQ(work.read(u"PAXE.CFG"_s), "0 200\n\"Model" + QByteArray(70, ' ') + "\"\n" + demo().toUtf8() + "\n" +
                                            kBlankTitle + "\n \n5 0 0.1\n7 3\n1 1 1 90 90 90\n7.5\n1\n1\n1\n");
    // Only the file in use is copied as input: the component file goes to PAXE.INP and no
    // PAXE2.INP appears.
    EXPECT_EQ(work.read(u"PAXE.INP"_s), fileBytes(demo()));
    EXPECT_FALSE(QFileInfo::exists(work.file(u"PAXE2.INP"_s)));
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "PAXE2\n");
    ASSERT_EQ(boxTitles(), QStringList{u"PAXERun"_s});
    EXPECT_EQ(fake.boxes[0].text, report(demo(), kThreeParts));
    // Each part is copied next to the component file under its base name, and the listing is
    // copied into current/.
    for (const QString& part : {u"YOS"_s, u"YOE"_s, u"YOO"_s})
        EXPECT_EQ(fileBytes(work.file(u"DEMO1."_s + part)), "PAXE." + part.toUtf8() + "\n") << part.toStdString();
    EXPECT_EQ(work.read(u"current/PAXE.LST"_s), "PAXE.LST\n");
}

TEST_F(PaxeWorkbench, TheReportListsThePartsAskedForAndEvenAsksForTheSum) {
    // Each case sets only Sum and Even; Odd is left as loaded, which writes 0 in every case here.
    const struct {
        bool sum, even;
        QStringList listed;
        QByteArray flags;
    } cases[] = {{true, false, {kThreeParts[0]}, "1\n0\n0\n"},
                 {false, true, {kThreeParts[0], kThreeParts[1]}, "1\n1\n0\n"},
                 {false, false, {}, "0\n0\n0\n"}};
    ASSERT_TRUE(installSucceedingProgram(kAllOutputs));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags.toStdString());
        load();
        check(u"CheckSum"_s)->setChecked(c.sum);
        check(u"CheckEven"_s)->setChecked(c.even);
        click(u"CommandRun"_s);
        EXPECT_TRUE(work.read(u"PAXE.CFG"_s).endsWith("7.5\n" + c.flags));
        ASSERT_EQ(fake.boxes.size(), 1);
        // With no part asked for, the box still appears and lists only the PAXE.LST line.
        EXPECT_EQ(fake.boxes[0].text, report(demo(), c.listed));
        click(u"CommandCancel"_s);
    }
}

TEST_F(PaxeWorkbench, SettingsAreReadBackWithTheSumAlwaysOnAndFlagsOutOfRangeWarned) {
    const struct {
        QByteArray flags;
        QString warning;  // titled PAXEReadCFG; empty: none
    } cases[] = {{"0\n0\n0\n", {}},
                 {"7\n1\n0\n", {}},  // the Sum flag read is replaced before it is checked
                 {"0\n2\n0\n", u"ODF Even Flag is out of Range"_s},
                 {"1\n0\n-1\n", u"ODF Odd Flag is out of Range"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags.toStdString());
        writeSettings(demo(), fibres(), "5 0", c.flags);
        PAXELoad();
        EXPECT_EQ(shell().ErrorFlag, 0);
        // SumFlag is 1 whatever the file held, even 7, so Sum is never warned about; only Even and
        // Odd are checked against 0 and 1.
        EXPECT_EQ(record().SumFlag, 1);
        EXPECT_TRUE(check(u"CheckSum"_s)->isChecked());
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(fake.boxes.isEmpty()) << fake.boxes.value(0).text.toStdString();
        } else {
            ASSERT_EQ(fake.boxes.size(), 1);
            EXPECT_EQ(fake.boxes[0].title, u"PAXEReadCFG"_s);
            EXPECT_EQ(fake.boxes[0].text, c.warning);
        }
        // The title shown is the component file's own, not "Saved" from the settings, while the
        // Gaussian width does come from the settings.
        EXPECT_EQ(text(u"TextTitle"_s).trimmed(), u"Cu sheet 90% cold rolled (demo) - five Gaussian components"_s);
        EXPECT_EQ(record().GaussWidth, 7.5f);
        click(u"CommandCancel"_s);
        // Boxes are forgotten so the next case counts its warning from zero.
        forgetBoxes();
    }
}

TEST_F(PaxeWorkbench, AFileNamedInTheSettingsThatCannotBeReadGivesTheDefaultsTwice) {
    // The settings name a component file that does not exist.
    writeSettings(work.file(u"gone.CPT"_s), fibres(), "3 0", "1\n0\n0\n");
    PAXELoad();
    EXPECT_EQ(shell().ErrorFlag, 0);
    // Two PAXEDefault boxes appear, and the defaults then name the demo component file and the
    // demo fibre file, titled "Default for PAXE" and "No Fibers in Default".
    EXPECT_EQ(boxTitles(), (QStringList{u"PAXEDefault"_s, u"PAXEDefault"_s}));
    EXPECT_EQ(text(u"TextDataFile"_s), demo());
    EXPECT_EQ(text(u"TextTitle"_s).trimmed(), u"Default for PAXE"_s);
    EXPECT_EQ(record().Title2.text().trimmed(), u"No Fibers in Default"_s);
    EXPECT_EQ(record().DataFile2, fibres());
}

TEST_F(PaxeWorkbench, FibreFileFromTheEditorIsShownAndRunWithEveryPartReported) {
    ScriptedModalDisplay shownForms;
    load();
    const QString file = work.file(u"user/NEW.CFI"_s);
    QDir().mkpath(work.file(u"user"_s));
    // While the fibre editor is shown over FormPAXE, it is given one fibre row and a fon of 0.2,
    // and OK is pressed.
    shownForms.whileShown(u"Formmerak"_s, [&](QDialog& editor) {
        fillComponentEditor(editor, fake, u"Fibre"_s, file, {{u"90"_s, u"0"_s, u"0"_s, u"0"_s, u"100"_s, u"10"_s}});
        editor.findChild<QLineEdit*>(u"Textfon"_s)->setText(u"0.2"_s);
        editor.findChild<QPushButton*>(u"CommandRun"_s)->click();
    });
    click(u"Command2"_s);
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(shownForms.shown, (QStringList{u"FormPAXE"_s, u"Formmerak"_s}));
    EXPECT_TRUE(form().isVisible());
    // The new fibre file is now in use: its path, title and count of 1 are shown, the component
    // fields blank to " " with a count of 0, TextA is disabled and TextFon takes the editor's 0.2.
    EXPECT_EQ(text(u"TextDataFile2"_s), file);
    EXPECT_EQ(text(u"TextTitle2"_s).trimmed(), u"Fibre"_s);
    EXPECT_EQ(text(u"TextFiNumber"_s), u"1"_s);
    EXPECT_EQ(text(u"TextDataFile"_s), u" "_s);
    EXPECT_EQ(text(u"TextTitle"_s), u" "_s);
    EXPECT_EQ(text(u"TextSTNumber"_s), u"0"_s);
    EXPECT_EQ(text(u"TextFon"_s), u"0.2"_s);
    EXPECT_FALSE(control(u"TextA"_s)->isEnabled());
    // The outputs asked for are PAXE's own, not the new file's.
    EXPECT_TRUE(check(u"CheckSum"_s)->isChecked());
    // The eighth line of the written file holds the single fibre row in the editor's fixed-width
    // layout.
    EXPECT_EQ(fileBytes(file).split('\n').value(7), "  090.00  000.00  000.00 000.00  001.0 010.0");

    ASSERT_TRUE(installSucceedingProgram(kAllOutputs));
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, 0);
    EXPECT_EQ(work.read(u"PAXE.CFG"_s), "0 200\n" + kBlankTitle + "\n \n\"Fibre" + QByteArray(70, ' ') + "\"\n" +
                                            file.toUtf8() + "\n0 1 0.2\n1 1\n1 1 1 90 90 90\n7.5\n1\n0\n0\n");
    // The fibre file is copied to PAXE2.INP and no PAXE.INP is made, the reverse of a run on a
    // component file.
    EXPECT_EQ(work.read(u"PAXE2.INP"_s), fileBytes(file));
    EXPECT_FALSE(QFileInfo::exists(work.file(u"PAXE.INP"_s)));
    ASSERT_EQ(boxTitles(), QStringList{u"PAXERun"_s});
    EXPECT_EQ(fake.boxes[0].text, report(file, kThreeParts));
    // The outputs are named after the fibre file and copied into its own folder, not next to the
    // demo.
    for (const QString& part : {u"YOS"_s, u"YOE"_s, u"YOO"_s})
        EXPECT_EQ(fileBytes(work.file(u"user/NEW."_s + part)), "PAXE." + part.toUtf8() + "\n") << part.toStdString();
    EXPECT_FALSE(QFileInfo::exists(work.file(u"DEMO1.YOS"_s)));
}

TEST_F(PaxeWorkbench, ComponentFileFromItsEditorReplacesAFibreFileInUse) {
    ScriptedModalDisplay shownForms;
    load();
    // Choosing the demo fibre file first puts a fibre file in use, shown with a count of 2, so the
    // component editor's file has one to replace.
    fake.chooseFile(fibres());
    click(u"CommandChangeFile2"_s);
    ASSERT_EQ(text(u"TextFiNumber"_s), u"2"_s);
    const QString file = work.file(u"TWO.CPT"_s);
    shownForms.whileShown(u"FormLOBYN"_s, [&](QDialog& editor) {
        fillComponentEditor(editor, fake, u"Two"_s, file,
                            {{u"0"_s, u"0"_s, u"0"_s, u"50"_s, u"5"_s}, {u"45"_s, u"0"_s, u"0"_s, u"50"_s, u"5"_s}});
        editor.findChild<QPushButton*>(u"CommandRun"_s)->click();
    });
    // Saving from the component editor opened by Command1 brings in TWO.CPT with its two rows and
    // blanks every fibre field.
    click(u"Command1"_s);
    EXPECT_EQ(text(u"TextDataFile"_s), file);
    EXPECT_EQ(text(u"TextTitle"_s).trimmed(), u"Two"_s);
    EXPECT_EQ(text(u"TextSTNumber"_s), u"2"_s);
    EXPECT_EQ(text(u"TextFiNumber"_s), u"0"_s);
    EXPECT_EQ(text(u"TextDataFile2"_s), u" "_s);
    EXPECT_EQ(text(u"TextTitle2"_s), u" "_s);
}

TEST_F(PaxeWorkbench, OpenOldCfiFileShowsItAndAnUnreadableOneChangesNothing) {
    load();
    fake.chooseFile(fibres());
    click(u"CommandChangeFile2"_s);
    EXPECT_EQ(shell().ErrorFlag, 0);
    // The file dialog's filter covers the fibre extensions through *.cf?.
    EXPECT_TRUE(fake.fileRequests.value(0).filter.contains(u"*.cf?"_s)) << fake.fileRequests.value(0).filter.toStdString();
    EXPECT_EQ(text(u"TextDataFile2"_s), fibres());
    EXPECT_EQ(text(u"TextTitle2"_s).trimmed(), u"Steel sheet (demo) - alpha and gamma fibres"_s);
    EXPECT_EQ(text(u"TextFiNumber"_s), u"2"_s);
    EXPECT_EQ(text(u"TextSTNumber"_s), u"0"_s);
    EXPECT_EQ(text(u"TextDataFile"_s), u" "_s);

    // A file holding only a title line cannot be read as fibres, and choosing it leaves the fibre
    // file and its count as they were.
    work.write(u"BAD.CFI"_s, "title only\n");
    fake.chooseFile(work.file(u"BAD.CFI"_s));
    click(u"CommandChangeFile2"_s);
    EXPECT_EQ(text(u"TextDataFile2"_s), fibres());
    EXPECT_EQ(text(u"TextFiNumber"_s), u"2"_s);
}

TEST_F(PaxeWorkbench, WithNeitherFileInUseThePaxeRunsWithoutInputCopiesOrReport) {
    // Counts of 0 0 in the settings put neither file in use.
    writeSettings(demo(), fibres(), "0 0", "1\n0\n0\n");
    load();
    EXPECT_TRUE(fake.boxes.isEmpty());
    ASSERT_TRUE(installSucceedingProgram(kAllOutputs));
    click(u"CommandRun"_s);
    EXPECT_EQ(shell().ErrorFlag, 0);
    // No success box appears on a run on no file, though Temp.BAT still names PAXE2.
    EXPECT_TRUE(fake.boxes.isEmpty()) << fake.boxes.value(0).text.toStdString();
    EXPECT_EQ(work.read(u"Temp.BAT"_s), "PAXE2\n");
    // The three numbers are both counts and the fon, which writeSettings set to 0.
    EXPECT_TRUE(work.read(u"PAXE.CFG"_s).contains("\n0 0 0\n"));
    EXPECT_FALSE(QFileInfo::exists(work.file(u"PAXE.INP"_s)));
    EXPECT_FALSE(QFileInfo::exists(work.file(u"PAXE2.INP"_s)));
    EXPECT_FALSE(QFileInfo::exists(work.file(u"DEMO1.YOS"_s)));
    EXPECT_EQ(work.read(u"current/PAXE.LST"_s), "PAXE.LST\n");  // the listing still comes along
}

TEST_F(PaxeWorkbench, FonThatIsNoNumberStopsTheRun) {
    ASSERT_TRUE(installSucceedingProgram(kAllOutputs));
    // Letters, a lone minus, an empty box and a number with trailing text are all refused.
    for (const QString& fon : {u"abc"_s, u"-"_s, u""_s, u"0.1x"_s}) {
        SCOPED_TRACE(fon.toStdString());
        load();
        control(u"TextFon"_s)->setText(fon);
        click(u"CommandRun"_s);
        // Each gives ErrorFlag -1 with one PAXESave "Type mismatch" box, and PAXE.CFG is never
        // written.
        EXPECT_EQ(shell().ErrorFlag, -1);
        ASSERT_EQ(fake.boxes.size(), 1);
        EXPECT_EQ(fake.boxes[0].title, u"PAXESave"_s);
        EXPECT_EQ(fake.boxes[0].text, u"Type mismatch"_s);
        EXPECT_FALSE(QFileInfo::exists(work.file(u"PAXE.CFG"_s)));
        click(u"CommandCancel"_s);
    }
}

}  // namespace
}  // namespace quindol::testing
