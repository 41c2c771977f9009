#pragma once

#include "core/listio/ConfigWriter.h"
#include "core/listio/ListReader.h"

#include <QString>
#include <functional>
#include <memory>
#include <utility>

namespace quindol::kit {

// A configuration file described once, line by line, and run either way: writing the record
// into the file or reading the file back into the record. Reader and writer are the same code,
// so they cannot drift apart.
//
//   void describeDOSA(kit::ConfigLines& cfg, DatasetRecord& r) {
//       cfg.header();                                   // "0 200", skipped when read
//       cfg.line(r.Title);                              // "title", all 75 characters
//       cfg.line(r.CrystalSymmetry, Dropped{"1"});      // second value written, read and dropped
//       cfg.line(r.NumPoleFigures);
//       for (int i = 1; i <= cfg.bound(r.NumPoleFigures, MaxPoleFigures); ++i)
//           cfg.line(r.H[i], r.K[i], r.L[i]);
//   }
//
// Items are those of core/listio/ListItems.h: numbers, FixedText titles (quoted), QString
// paths (unquoted), Quoted{text}, Dropped{"written"}, WholeLine{text}.
// Failure is sticky: after the first failed read or write every later line does nothing, so
// a description needs no error handling of its own.
class ConfigLines {
public:
    enum class Direction { Write, Read };

    static ConfigLines writing(const QString& path);
    static ConfigLines reading(const QString& path);
    static ConfigLines readingBytes(const QByteArray& bytes);  // for tests of a description

    ConfigLines(ConfigLines&&) noexcept;
    ConfigLines& operator=(ConfigLines&&) noexcept;
    ~ConfigLines();

    Direction direction() const { return direction_; }
    bool isReading() const { return direction_ == Direction::Read; }
    bool ok() const;
    QString error() const;  // the first failure's description

    // Line 1 of every configuration file: "0 200" written, the whole line skipped when read.
    void header();

    // One statement of the file: the items in order, separated by blanks.
    template <class... Items>
    void line(Items&&... items) {
        if (!ok()) return;
        if (writer_) {
            writer_->line(items...);
        } else if (!reader_.line(std::forward<Items>(items)...)) {
            fail(reader_.error());
        }
    }

    // A line that only the writer cares about: written like line(), passed over whole when read
    // (a settings file whose reader takes these values from elsewhere).
    template <class... Items>
    void writtenOnly(const Items&... items) {
        if (!ok()) return;
        if (writer_) {
            writer_->line(items...);
        } else if (!reader_.skipLines(1)) {
            fail(reader_.error());
        }
    }

    // The loop bound of lines that repeat `count` times over an array of `limit` entries.
    // A count above the limit (only a damaged file has one) fails with "Subscript out of
    // range" and gives 0; a count below 1 gives 0.
    int bound(int count, int limit);

    // Ends the file: closes it (flushing when writing). False with error() on any failure.
    bool finish();

private:
    explicit ConfigLines(Direction direction);
    void fail(const QString& description);

    Direction direction_;
    std::unique_ptr<ConfigWriter> writer_;
    ListReader reader_;
    QString error_;
    bool finished_ = false;
};

// A workbench's description of its configuration file.
using ConfigDescription = std::function<void(ConfigLines&)>;

// Writes or reads a whole file from its description. Empty string on success, otherwise the
// description of the first failure (the file is closed in every case).
QString writeConfigFile(const QString& path, const ConfigDescription& describe);
QString readConfigFile(const QString& path, const ConfigDescription& describe);

}  // namespace quindol::kit
