/*
 * Checks that QUINDOL_FIXED_DIR sets fixedDir with its trailing slash dropped, and that without it
 * the directory is .quindol in home.
 */
#include "core/ShellState.h"

#include <QDir>
#include <gtest/gtest.h>

namespace quindol {
namespace {

TEST(FixedDirectory, EnvironmentOverridesHome) {
    qputenv("QUINDOL_FIXED_DIR", "/tmp/quindol-fixed/");
    EXPECT_EQ(fixedDir(), QStringLiteral("/tmp/quindol-fixed"));
    EXPECT_EQ(fixedPath(QStringLiteral("STATUS.TEX")), QStringLiteral("/tmp/quindol-fixed/STATUS.TEX"));
    qunsetenv("QUINDOL_FIXED_DIR");
    EXPECT_EQ(fixedDir(), QDir::homePath() + QStringLiteral("/.quindol"));
}

}  // namespace
}  // namespace quindol
