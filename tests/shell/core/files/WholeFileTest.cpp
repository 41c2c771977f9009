// Files the system writes are written whole or not at all.
#include "core/ShellState.h"
#include "core/files/WholeFile.h"
#include "core/listio/ConfigWriter.h"
#include "core/run/StatusFile.h"
#include "core/setup/Setup.h"
#include "support/FakeUi.h"
#include "support/FileSizeLimit.h"
#include "support/TempWorkDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace quindol::testing {
namespace {

// What the copy copies: the file SOURCE beside it.
const QByteArray kCopySource = "the new copy, longer than the old one\n";

// A writer of one of the system's files, writing new contents over `path`; true on success.
struct FileWriter {
    const char* name;
    QString fileName;
    std::function<bool(const QString& path)> write;
    QByteArray written;  // what it writes
};

QList<FileWriter> fileWriters() {
    return {
        {"set-up file", u"SETUP.TXT"_s,
         [](const QString&) {
             shell().Factor = 1234567.5f;
             MiscWriteSetup();
             return shell().ErrorFlag == 0;
         },
         "0,1234567.5\n"},
        {"status file", u"STATUS.TEX"_s, [](const QString& path) { return writeStatusFile(path, 0).isEmpty(); },
         "0\n"},
        {"configuration file", u"TEST.CFG"_s,
         [](const QString& path) {
             ConfigWriter cfg(path);
             cfg.headerLine();
             cfg.line(QStringLiteral("/data/SAMPLE.XPE"));
             return cfg.close();
         },
         "0 200\n/data/SAMPLE.XPE\n"},
        {"copy", u"COPY.XPE"_s,
         [](const QString& path) {
             return copyWholeFile(QFileInfo(path).dir().filePath(u"SOURCE"_s), path).isEmpty();
         },
         kCopySource},
    };
}

// Each writer over an old file that a second name (a hard link) also shows: a disk that fills
// during the write leaves the old file whole, reports the failure and leaves no temporary file;
// a write that succeeds replaces the name and leaves the old bytes to the link alone (a file
// rewritten in place would change under both names).
TEST(WholeFiles, WritersReplaceTheFileWholeOrNotAtAll) {
    for (const FileWriter& writer : fileWriters()) {
        SCOPED_TRACE(writer.name);
        FakeUi fake;
        TempWorkDir work;
        const QString path = work.file(writer.fileName);
        work.write(writer.fileName, "old\n");
        work.write(u"SOURCE"_s, kCopySource);
        ASSERT_EQ(::link(QFile::encodeName(path), QFile::encodeName(work.file(u"OLD"_s))), 0);
        {
            FileSizeLimit fullDisk(1);
            EXPECT_FALSE(writer.write(path));
        }
        EXPECT_EQ(work.read(writer.fileName), "old\n");
        EXPECT_EQ(QDir(work.path()).entryList(QDir::Files | QDir::Hidden).filter(writer.fileName).size(), 1)
            << "a temporary file was left behind";

        ASSERT_TRUE(writer.write(path));
        EXPECT_EQ(work.read(writer.fileName), writer.written);
        EXPECT_EQ(work.read(u"OLD"_s), "old\n");
    }
}

TEST(WholeFiles, CopyOntoItselfKeepsTheFileAndAMissingSourceIsNamed) {
    TempWorkDir work;
    work.write(u"A.XPE"_s, "data");
    EXPECT_EQ(copyWholeFile(work.file(u"A.XPE"_s), work.file(u"A.XPE"_s)), QString());
    EXPECT_EQ(work.read(u"A.XPE"_s), "data");
    EXPECT_EQ(copyWholeFile(work.file(u"NONE"_s), work.file(u"B"_s)), u"File not found: "_s + work.file(u"NONE"_s));
    EXPECT_FALSE(QFileInfo::exists(work.file(u"B"_s)));
    const QString unwritable = copyWholeFile(work.file(u"A.XPE"_s), work.file(u"missing/B"_s));
    EXPECT_TRUE(unwritable.endsWith(work.file(u"missing/B"_s))) << unwritable.toStdString();
}

}  // namespace
}  // namespace quindol::testing
