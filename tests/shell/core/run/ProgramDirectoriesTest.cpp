// Which program a command word runs: the launcher Temp.pif puts WorkDir and then the
// installation directory first on PATH, whatever characters their paths hold.
#include "core/ShellState.h"
#include "core/run/ProgramDirectories.h"
#include "core/run/RunProtocol.h"
#include "support/FakeUi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quindol {
namespace {

using testing::FakeUi;

// A program of the same name that must not run: it leaves a mark and reports success.
const QByteArray kDecoy = "#!/bin/sh\necho decoy > DECOY\necho 1 > STATUS.TEX\n";

class ProgramLookUp : public ::testing::Test {
protected:
    void SetUp() override {
        shell() = ShellState{};
        qputenv("QUINDOL_FIXED_DIR", root.filePath("fixed").toLocal8Bit());
        // The launcher's temporary links go here, so that the test sees them removed.
        previousTmp = qgetenv("TMPDIR");
        ASSERT_TRUE(QDir(root.path()).mkpath("tmp"));
        qputenv("TMPDIR", root.filePath("tmp").toLocal8Bit());
    }
    void TearDown() override {
        setProgramInstallationDirectory({});
        qunsetenv("QUINDOL_FIXED_DIR");
        if (previousTmp.isNull()) qunsetenv("TMPDIR");
        else qputenv("TMPDIR", previousTmp);
        QDir::setCurrent(QDir::tempPath());
    }

    QString directory(const QString& name) const {
        QDir(root.path()).mkpath(name);
        return QDir::cleanPath(root.filePath(name));
    }
    static bool install(const QString& source, const QString& dir) {
        return QFile::copy(source, QDir(dir).filePath(QFileInfo(source).fileName()));
    }
    static bool installDecoy(const QString& dir, const QString& name) {
        QFile file(QDir(dir).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(kDecoy) != kDecoy.size()) return false;
        file.close();
        return file.setPermissions(file.permissions() | QFile::ExeOwner);
    }

    FakeUi fake;
    QTemporaryDir root;
    QByteArray previousTmp;
};

TEST_F(ProgramLookUp, CommandWordRunsTheProgramOfWorkDirThenOfTheInstallation) {
    const QString launcher = QStringLiteral(QUINDOL_SOURCE_DIR "/data/workdir/Temp.pif");
    const QString program = QStringLiteral(QUINDOL_CONTRACT_DIR "/OKAY2");
    const struct Case {
        const char* what;
        QString work;          // WorkDir
        QString installation;  // empty: none set
        bool programInWork;    // else it is in the installation directory
        QStringList decoys;    // other directories holding a program of the same name
    } cases[] = {
        // ':' would split the PATH entry into a directory holding the decoy and a relative one.
        {"WorkDir with ':'", "w1:x", {}, true, {"w1"}},
        {"installation only", "w2", "i2", false, {}},
        {"both with ':'", "w3:x", "i3:y", false, {"w3", "i3"}},
        {"WorkDir before the installation", "w4", "i4", true, {"i4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fake.boxes.clear();
        const QString work = directory(c.work);
        const QString installation = c.installation.isEmpty() ? work : directory(c.installation);
        shell().WorkDir = work;
        setProgramInstallationDirectory(c.installation.isEmpty() ? QString() : installation);
        ASSERT_TRUE(install(launcher, installation));
        ASSERT_TRUE(install(program, c.programInWork ? work : installation));
        for (const QString& decoy : c.decoys) ASSERT_TRUE(installDecoy(directory(decoy), "OKAY2"));
        QFile input(QDir(work).filePath("OKAY.INP"));
        ASSERT_TRUE(input.open(QIODevice::WriteOnly));
        input.write("abc");
        input.close();

        MiscShell("OKAY2");

        EXPECT_EQ(shell().ErrorFlag, 0);
        EXPECT_TRUE(fake.boxes.isEmpty());
        EXPECT_TRUE(QFileInfo::exists(QDir(work).filePath("OKAY.OUT")));
        EXPECT_FALSE(QFileInfo::exists(QDir(work).filePath("DECOY")));
        EXPECT_TRUE(QDir(root.filePath("tmp")).isEmpty()) << "the launcher's links are removed";
    }
}

TEST_F(ProgramLookUp, DirectoriesAreWorkDirThenTheInstallationOnce) {
    shell().WorkDir = "/opt/work/";
    EXPECT_EQ(ProgramDirectories(), QStringList{"/opt/work"});
    setProgramInstallationDirectory("/usr/lib/quindol");
    EXPECT_EQ(ProgramDirectories(), (QStringList{"/opt/work", "/usr/lib/quindol"}));
    setProgramInstallationDirectory("/opt/work");
    EXPECT_EQ(ProgramDirectories(), QStringList{"/opt/work"});
}

}  // namespace
}  // namespace quindol
