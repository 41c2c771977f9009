// WorkDir of a start: the installation directory, QUINDOL_WORKDIR, or the user's own work
// directory made and seeded from a shared installation.
#include "app/WorkDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace quindol {
namespace {

// A file that cannot be opened reads as an empty array, so a missing file compares equal to an
// empty one.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Succeeds only if every byte is written. With program set, execute bits for owner, group and
// others are added after closing, so KESA and Temp.pif carry the execute bits of programs.
bool writeFile(const QString& path, const QByteArray& bytes, bool program = false) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return false;
    f.close();
    return !program || f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

// Builds an installation under a temporary root: data files, two executables, a help subdirectory
// and an unrelated "other" directory. HOME is moved into the root so the per-user directory lands
// there, and XDG_DATA_HOME and QUINDOL_WORKDIR are cleared so each test starts from the default
// choice.
class WorkDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(root.path()).mkpath("usr/lib/quindol/help"));
        installation = root.filePath("usr/lib/quindol");
        const QDir in(installation);
        ASSERT_TRUE(writeFile(in.filePath("SETUP.TXT"), "0,1000\n"));
        ASSERT_TRUE(writeFile(in.filePath("DEMO1.XPa"), "demo pole figures\n"));
        ASSERT_TRUE(writeFile(in.filePath("SITEMENUS.TXT"), "MENU Site\n"));
        ASSERT_TRUE(writeFile(in.filePath("KESA"), "program", true));
        ASSERT_TRUE(writeFile(in.filePath("Temp.pif"), "#!/bin/sh\n", true));
        ASSERT_TRUE(writeFile(in.filePath("help/1-contents.html"), "<p>contents</p>"));
        ASSERT_TRUE(in.mkpath("other"));
        // A null array from qgetenv marks a variable that was unset, so TearDown unsets it again
        // rather than setting it to an empty value.
        saved = {{"XDG_DATA_HOME", qgetenv("XDG_DATA_HOME")}, {"HOME", qgetenv("HOME")},
                 {"QUINDOL_WORKDIR", qgetenv("QUINDOL_WORKDIR")}};
        // The home directory is not created here: the tests rely on the work-directory code to
        // make the path beneath it, and one test puts a plain file in its place.
        qputenv("HOME", root.filePath("home").toLocal8Bit());
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("QUINDOL_WORKDIR");
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) {
            if (value.isNull()) qunsetenv(name);
            else qputenv(name, value);
        }
    }

    // The temporary directory and everything under it are removed when the fixture is destroyed.
    QTemporaryDir root;
    QString installation;
    std::vector<std::pair<const char*, QByteArray>> saved;
};

// The default is HOME/.local/share/quindol. A trailing slash in XDG_DATA_HOME is dropped ("data/"
// gives data/quindol), and a relative value falls back to the HOME default.
TEST_F(WorkDirectory, PerUserDirectoryFollowsXdgDataHome) {
    EXPECT_EQ(perUserWorkDirectory(), root.filePath("home/.local/share/quindol"));
    qputenv("XDG_DATA_HOME", root.filePath("data/").toLocal8Bit());
    EXPECT_EQ(perUserWorkDirectory(), root.filePath("data/quindol"));
    qputenv("XDG_DATA_HOME", "relative/data");  // invalid, so ignored
    EXPECT_EQ(perUserWorkDirectory(), root.filePath("home/.local/share/quindol"));
}

TEST_F(WorkDirectory, FirstStartSeedsTheUsersDirectoryFromTheInstallation) {
    const QString own = perUserWorkDirectory();
    // An empty string means success; otherwise it is a description of the problem.
    ASSERT_EQ(preparePerUserWorkDir(own, installation), QString());

    const QDir work(own);
    // The new directory must not be readable or writable by others, nor readable by the group.
    EXPECT_EQ(QFileInfo(own).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup), 0);
    for (const char* name : {"SETUP.TXT", "DEMO1.XPa", "SITEMENUS.TXT"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readAll(work.filePath(name)), readAll(QDir(installation).filePath(name)));
        EXPECT_TRUE(QFileInfo(work.filePath(name)).isWritable());
    }
    // Programs and the launcher stay in the installation; the help topics are its own.
    EXPECT_FALSE(QFileInfo::exists(work.filePath("KESA")));
    EXPECT_FALSE(QFileInfo::exists(work.filePath("Temp.pif")));
    EXPECT_FALSE(QFileInfo::exists(work.filePath("other")));
    // help is a symbolic link to the installation's help directory rather than a copy, and the
    // topic reads through it.
    EXPECT_EQ(QFileInfo(work.filePath("help")).symLinkTarget(), QDir(installation).filePath("help"));
    EXPECT_EQ(readAll(work.filePath("help/1-contents.html")), "<p>contents</p>");
    // Nothing of the seeding is left beside it.
    EXPECT_EQ(QDir(root.filePath("home/.local/share")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"quindol"});
}

// SITEMENUS.TXT already present keeps the user's menu after seeding instead of taking the
// installation's.
TEST_F(WorkDirectory, UsersOwnFilesAreNeverOverwritten) {
    const QString own = perUserWorkDirectory();
    ASSERT_TRUE(QDir().mkpath(own));
    ASSERT_TRUE(writeFile(QDir(own).filePath("SITEMENUS.TXT"), "MENU Mine\n"));
    ASSERT_EQ(preparePerUserWorkDir(own, installation), QString());
    EXPECT_EQ(readAll(QDir(own).filePath("SITEMENUS.TXT")), "MENU Mine\n");
}

TEST_F(WorkDirectory, DirectoryThatCannotBeMadeIsNamed) {
    // With a plain file where HOME should be, nothing beneath it can be created. The problem must
    // name the intended path, and nothing appears there.
    ASSERT_TRUE(writeFile(root.filePath("home"), "a file where the home directory should be"));
    const QString own = perUserWorkDirectory();
    const QString problem = preparePerUserWorkDir(own, installation);
    EXPECT_TRUE(problem.contains(own)) << problem.toStdString();
    EXPECT_FALSE(QFileInfo::exists(own));
}

TEST_F(WorkDirectory, WritableInstallationOrTheOverrideIsWorkDir) {
    // A writable installation is itself the work directory, and no per-user directory is made.
    EXPECT_EQ(chooseWorkDir(installation).directory, installation);
    EXPECT_FALSE(QFileInfo::exists(perUserWorkDirectory()));

    // The override wins with its trailing slash dropped, and it reports no problem.
    qputenv("QUINDOL_WORKDIR", root.filePath("mine/").toLocal8Bit());
    const WorkDirChoice chosen = chooseWorkDir(installation);
    EXPECT_EQ(chosen.directory, root.filePath("mine"));
    EXPECT_TRUE(chosen.problem.isEmpty());
}

TEST_F(WorkDirectory, ReadOnlyInstallationGivesTheSeededPerUserDirectory) {
    ASSERT_TRUE(QFile::setPermissions(installation, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                        QFile::ExeOther));
    // This is checked after the permissions are cut. A user for whom the directory is still
    // writable would get the installation itself, so the test is skipped for them.
    const bool writesAnywhere = QFileInfo(installation).isWritable();
    const WorkDirChoice chosen = chooseWorkDir(installation);
    // Write permission comes back before any skip or check, so that the temporary tree can be
    // deleted afterwards.
    QFile::setPermissions(installation, QFile::permissions(installation) | QFile::WriteOwner);
    if (writesAnywhere) GTEST_SKIP() << "this user writes anywhere (root); the package test covers it";
    EXPECT_EQ(chosen.directory, perUserWorkDirectory());
    EXPECT_EQ(readAll(QDir(chosen.directory).filePath("DEMO1.XPa")), "demo pole figures\n");
}

// Several first starts at once (each seeding its own copy): one copy is put in place, the
// others find the directory complete and use it; none fails and no copy is left behind.
TEST_F(WorkDirectory, FirstStartsAtOnceAllUseTheDirectoryOneOfThemMade) {
    // 200 files of 4096 bytes each, about 800 KiB in all, make the copying take long enough for
    // the starts to overlap.
    const QDir in(installation);
    for (int n = 0; n < 200; ++n)  // enough to copy that the starts overlap
        ASSERT_TRUE(writeFile(in.filePath(QStringLiteral("DATA%1.XPa").arg(n)), QByteArray(4096, 'x')));
    const QString own = perUserWorkDirectory();
    constexpr int kStarts = 4;
    // Each thread counts itself in and then spins until all four have arrived, so the four
    // seedings begin together.
    std::atomic<int> ready{0};
    std::vector<std::future<QString>> starts;
    for (int n = 0; n < kStarts; ++n)
        starts.push_back(std::async(std::launch::async, [&] {
            ++ready;
            while (ready < kStarts) std::this_thread::yield();
            return preparePerUserWorkDir(own, installation);
        }));
    // get() waits for each thread in turn, so the captured locals outlive every thread. Every
    // start must report no problem.
    for (std::future<QString>& start : starts) EXPECT_EQ(start.get(), QString());
    EXPECT_EQ(readAll(QDir(own).filePath("DATA199.XPa")), QByteArray(4096, 'x'));
    // The parent directory, hidden entries included, must hold only quindol, so no start's
    // temporary copy is left behind.
    const QStringList left = QDir(QFileInfo(own).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(left, QStringList{"quindol"});
}

}  // namespace
}  // namespace quindol
