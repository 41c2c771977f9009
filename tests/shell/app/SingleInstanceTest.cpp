#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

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

// The lock belongs to the user and the work directory, whatever the runtime directory of the
// start says: two starts on one directory meet at one lock, starts on two directories do not.
TEST(SingleInstance, OneLockPerUserAndWorkDirectory) {
    QTemporaryDir dir;
    const QString work = dir.filePath("work");
    const QString other = dir.filePath("other");
    ASSERT_TRUE(QDir().mkpath(work) && QDir().mkpath(other));
    EXPECT_EQ(SingleInstance::lockPathFor(work), work + QStringLiteral("/.Quinwork-%1.lock").arg(::getuid()));

    const QString runtimeA = dir.filePath("runtimeA");
    const QString runtimeB = dir.filePath("runtimeB");
    for (const QString& runtime : {runtimeA, runtimeB}) {
        ASSERT_TRUE(QDir().mkpath(runtime));
        ASSERT_TRUE(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    std::optional<ScopedEnvironment> runtimeDir;
    runtimeDir.emplace("XDG_RUNTIME_DIR", runtimeA.toLocal8Bit());
    SingleInstance first;
    ASSERT_TRUE(first.acquire(work));
    runtimeDir.reset();
    runtimeDir.emplace("XDG_RUNTIME_DIR", runtimeB.toLocal8Bit());
    SingleInstance second;
    EXPECT_FALSE(second.acquire(work));
    SingleInstance elsewhere;
    EXPECT_TRUE(elsewhere.acquire(other));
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
