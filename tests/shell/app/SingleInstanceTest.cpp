#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace quindol {
namespace {

TEST(SingleInstance, OnlyOneHolderUntilItEnds) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Quinwork.lock");
    {
        SingleInstance first(path);
        ASSERT_TRUE(first.acquire());
        EXPECT_TRUE(first.acquire());  // asking again keeps it
        SingleInstance second(path);
        EXPECT_FALSE(second.acquire());
    }
    SingleInstance afterwards(path);
    EXPECT_TRUE(afterwards.acquire());
}

TEST(SingleInstance, LockOfAVanishedProcessIsTakenOver) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Quinwork.lock");
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("2147483646\nQuinwork\n\n");  // beyond any process id
    stale.close();
    SingleInstance instance(path);
    EXPECT_TRUE(instance.acquire());
}

// Sets an environment variable for one scope and puts the earlier value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value) : name_(name), previous_(qgetenv(name)) {
        if (value.isNull()) qunsetenv(name);
        else qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (previous_.isNull()) qunsetenv(name_);
        else qputenv(name_, previous_);
    }

private:
    const char* name_;
    QByteArray previous_;
};

TEST(SingleInstance, DefaultLockIsWhereOnlyTheUserCanWrite) {
    QTemporaryDir dir;  // made accessible to its owner alone
    const QString runtime = dir.filePath("runtime");
    const QString shared = dir.filePath("shared");
    const QString fixed = dir.filePath("fixed");
    ASSERT_TRUE(QDir().mkpath(runtime) && QDir().mkpath(shared) && QDir().mkpath(fixed));
    ASSERT_TRUE(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(QFile::setPermissions(shared, QFile::permissions(shared) | QFile::WriteOther | QFile::ExeOther));
    const ScopedEnvironment fixedDir("QUINDOL_FIXED_DIR", fixed.toLocal8Bit());
    const QString name = QStringLiteral("/Quinwork-%1.lock").arg(::getuid());

    const struct {
        const char* what;
        QByteArray runtimeDir;
        QString expected;
    } cases[] = {
        {"private runtime directory", runtime.toLocal8Bit(), runtime + name},
        {"no runtime directory", QByteArray(), fixed + name},
        {"runtime directory others may enter", shared.toLocal8Bit(), fixed + name},
        {"relative runtime directory", "runtime", fixed + name},
        {"missing runtime directory", dir.filePath("none").toLocal8Bit(), fixed + name},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedEnvironment runtimeDir("XDG_RUNTIME_DIR", c.runtimeDir);
        EXPECT_EQ(SingleInstance::defaultLockPath(), c.expected);
    }
}

TEST(SingleInstance, LocksPlantedInTheTemporaryDirectoryAreIgnored) {
    QTemporaryDir dir;
    const QString temporary = dir.filePath("tmp");
    const QString runtime = dir.filePath("runtime");
    ASSERT_TRUE(QDir().mkpath(temporary) && QDir().mkpath(runtime));
    ASSERT_TRUE(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // What another user could leave in the shared temporary directory: a directory in the way.
    ASSERT_TRUE(QDir(temporary).mkdir(QStringLiteral("Quinwork-%1.lock").arg(::getuid())));

    const ScopedEnvironment tmp("TMPDIR", temporary.toLocal8Bit());
    const ScopedEnvironment runtimeDir("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    SingleInstance instance;
    EXPECT_TRUE(instance.acquire());
    EXPECT_TRUE(instance.problem().isEmpty());
}

TEST(SingleInstance, LockThatCannotBeMadeLetsTheStartGoOnAndSaysWhere) {
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/Quinwork.lock");
    SingleInstance instance(path);
    EXPECT_TRUE(instance.acquire());
    EXPECT_TRUE(instance.problem().contains(path)) << instance.problem().toStdString();
}

}  // namespace
}  // namespace quindol
