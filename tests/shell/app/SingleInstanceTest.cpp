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

TEST(SingleInstance, DefaultLockIsPerUserInTheTemporaryDirectory) {
    const QString path = SingleInstance::defaultLockPath();
    EXPECT_TRUE(path.startsWith(QDir::tempPath()));
    EXPECT_TRUE(path.contains(QString::number(::getuid())));
}

}  // namespace
}  // namespace quindol
