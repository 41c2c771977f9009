#include "core/run/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quindol {
namespace {

TEST(CommandLine, ResolvesLikeTheLauncherExpects) {
    QTemporaryDir dir;
    const QString spaced = dir.filePath("with space");
    QDir().mkpath(spaced);
    for (const QString name : {"Temp.pif", "with space/USER11.BAT", "user21.bat", "PROG"})
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);

    const struct {
        QString commandLine;
        QString program;
        QStringList arguments;
    } cases[] = {
        // Scripts run through the shell, found in the current directory first.
        {"Temp.pif", "/bin/sh", {dir.filePath("Temp.pif")}},
        {"user21.bat", "/bin/sh", {dir.filePath("user21.bat")}},
        // A whole command line naming an existing file is that file, spaces and all.
        {dir.filePath("with space/USER11.BAT"), "/bin/sh", {dir.filePath("with space/USER11.BAT")}},
        {"  PROG  ", dir.filePath("PROG"), {}},
        // Otherwise the first word is the program, left to PATH when it is not local.
        {"PROG -x \"a b\"", dir.filePath("PROG"), {"-x", "a b"}},
        {"cmd /c dir", "cmd", {"/c", "dir"}},
        {"sub/tool arg", dir.filePath("sub/tool"), {"arg"}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine.toStdString());
        const ProcessCommand command = resolveCommandLine(c.commandLine, dir.path());
        EXPECT_EQ(command.program, c.program);
        EXPECT_EQ(command.arguments, c.arguments);
    }
}

}  // namespace
}  // namespace quindol
