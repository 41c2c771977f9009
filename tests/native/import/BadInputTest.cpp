#include "ImportTestSupport.h"

#include <sys/stat.h>

namespace {

using namespace importtest;

const std::string kAngHeader =
    "# Phase 1\n# MaterialName Nickel\n# Symmetry 43\n# LatticeConstants 3.52 3.52 3.52 90 90 90\n#\n";
const std::string kAngLine = "   0.17453   0.34907   0.52360      0.00000      0.00000 2500.0  0.850  1  0.00 1.20\n";
const std::string kCtfHeader = "Channel Text File\nPhases\t1\n3.615;3.615;3.615\t90;90;90\tCopper\t11\t225\n";
const std::string kCtfColumns = "Phase\tX\tY\tBands\tError\tEuler1\tEuler2\tEuler3\tMAD\tBC\tBS\n";
const std::string kCtfLine = "1\t0\t0\t8\t0\t10\t20\t30\t0.3\t150\t200\n";
const std::string kXrdmlStart = "<?xml version=\"1.0\"?>\n<xrdMeasurements>\n<xrdMeasurement>\n";

struct BadCase {
    const char* name;
    const char* file;
    std::string bytes;
    std::vector<std::string> said;  // what the message must name
};

class BadInput : public testing::TestWithParam<BadCase> {};

// Each fault is reported with the file, its line and (for a value) its column; no output and
// no half-written file is left, and an earlier output stays whole.
TEST_P(BadInput, ClearMessageAndNothingWritten) {
    const BadCase c = GetParam();
    const fs::path dir = scratchDirectory();
    writeBytes(dir / c.file, c.bytes);
    writeBytes(dir / "out.txt", "earlier output\n");
    import::ImportOptions o;
    o.input = dir / c.file;
    o.output = dir / "out.txt";
    o.phase = 1;
    std::string message;
    try {
        importtest::import(o);
    } catch (const std::exception& e) {
        message = e.what();
    }
    ASSERT_FALSE(message.empty()) << "no failure";
    EXPECT_NE(message.find(c.file), std::string::npos) << message;
    for (const std::string& part : c.said) EXPECT_NE(message.find(part), std::string::npos) << message;
    EXPECT_EQ(readBytes(dir / "out.txt"), "earlier output\n");
    std::vector<std::string> expected{c.file, "out.txt"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names(dir), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadInput,
    testing::Values(
        BadCase{"ang_truncated_line", "map.ang", kAngHeader + kAngLine + "   0.17453   0.34907",
                {"line 7, column 3", "phi2", "missing"}},
        BadCase{"ang_nan_angle", "map.ang", kAngHeader + kAngLine + "   0.17453   NaN   0.52360  0 0 2500.0  0.850  1\n",
                {"line 7, column 2", "Phi", "\"NaN\" is not a finite number"}},
        BadCase{"ang_no_phase", "map.ang", "# TEM_PIXperUM 1.0\n#\n" + kAngLine, {"names no phase"}},
        BadCase{"ang_unknown_columns", "map.ang", "# COLUMN_COUNT: 10\n" + kAngHeader +
                    "   0.1   0.2   0.3   0 0 2500.0  0.850  1  0.00 1.20 7.0\n",
                {"line 7, column 11", "11 values"}},
        BadCase{"ang_unknown_symmetry", "map.ang", "# Phase 1\n# Symmetry 20\n" + kAngLine, {"symmetry number 20"}},
        BadCase{"ang_phase_not_in_header", "map.ang",
                kAngHeader + "   0.1   0.2   0.3   0 0 2500.0  0.850  4  0.00 1.20\n", {"line 6, column 8", "phase 4"}},
        BadCase{"ang_header_only", "map.ang", kAngHeader, {"no point"}},
        BadCase{"ang_every_phase_zero", "map.ang",
                kAngHeader + "   0.1   0.2   0.3   0 0 2500.0  0.850  0  0.00 1.20\n"
                             "   0.2   0.3   0.4   1 0 2500.0  0.700  0  0.00 1.20\n",
                {"phase number 0", "set to 1"}},
        BadCase{"ctf_unknown_column", "map.ctf",
                kCtfHeader + "Phase\tX\tY\tFoo\tEuler1\tEuler2\tEuler3\n", {"line 4, column 4", "\"Foo\""}},
        BadCase{"ctf_missing_column", "map.ctf", kCtfHeader + kCtfColumns + "1\t0\t0\t8\t0\t10\t20\t30\t0.3\t150\n",
                {"line 5, column 11", "(BS) is missing"}},
        BadCase{"ctf_nan_angle", "map.ctf", kCtfHeader + kCtfColumns + kCtfLine + "1\t0\t0\t8\t0\t10\tnan\t30\t0.3\t150\t200\n",
                {"line 6, column 7", "Euler2"}},
        BadCase{"ctf_no_phase", "map.ctf", "Channel Text File\n" + kCtfColumns + kCtfLine, {"names no phase"}},
        BadCase{"ctf_bad_laue_group", "map.ctf", "Channel Text File\nPhases\t1\n1;1;1\t90;90;90\tX\t12\n" + kCtfColumns,
                {"line 3, column 4", "Laue group 12"}},
        BadCase{"binary_given_as_map", "map.ang", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), {"line 3", "zero byte (byte 9)"}},
        BadCase{"binary_without_line_ends", "data.ang", std::string(100000, '\x7f'), {"line 1", "longer than"}},
        BadCase{"binary_given_as_xrdml", "scan.xrdml", std::string("PK\x03\x04\0\0", 6), {"zero byte"}},
        BadCase{"epf_truncated", "pf.epf", "title\n 111  5.0 90.0  5.0360.0\n" + std::string(" 100 100\n"),
                {"ends in ring 1"}},
        BadCase{"epf_nan", "pf.epf", "title\n 111 30.0 30.0 90.0360.0\n  10 NaN  10  10\n", {"line 3, column 6"}},
        BadCase{"xrdml_doctype", "scan.xrdml",
                "<?xml version=\"1.0\"?>\n<!DOCTYPE x [<!ENTITY a \"aaaa\">]>\n<xrdMeasurements/>\n",
                {"line 2", "refused"}},
        BadCase{"xrdml_undefined_entity", "scan.xrdml", kXrdmlStart + "<comment><entry>&a;</entry></comment>\n",
                {"line 4", "&a;", "not defined"}},
        BadCase{"xrdml_truncated", "scan.xrdml", kXrdmlStart + "<scan><dataPoints><intensities>1 2 3", {"ends inside <intensities>"}},
        BadCase{"xrdml_nan_count", "scan.xrdml",
                kXrdmlStart + "<scan><dataPoints>\n<positions axis=\"Psi\"><commonPosition>0</commonPosition></positions>\n"
                              "<positions axis=\"Phi\"><startPosition>0</startPosition><endPosition>10</endPosition></positions>\n"
                              "<intensities>1 NaN 3</intensities></dataPoints></scan></xrdMeasurement></xrdMeasurements>\n",
                {"line 7, value 2", "NaN"}},
        BadCase{"xrdml_no_tilt", "scan.xrdml",
                kXrdmlStart + "<scan><dataPoints><positions axis=\"Phi\"><commonPosition>0</commonPosition></positions>"
                              "<intensities>1</intensities></dataPoints></scan></xrdMeasurement></xrdMeasurements>\n",
                {"line 4", "tilt axis"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A FIFO is refused at once instead of being waited on.
TEST(BadInputFiles, FifoIsRefusedWithoutWaiting) {
    const fs::path dir = scratchDirectory();
    ASSERT_EQ(::mkfifo((dir / "pipe.ang").c_str(), 0600), 0);
    import::ImportOptions o;
    o.input = dir / "pipe.ang";
    o.output = dir / "out.cpt";
    try {
        importtest::import(o);
        FAIL() << "a FIFO was read";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("is not a regular file"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(o.output));
}

// The output may not replace the input.
TEST(BadInputFiles, OutputOverTheInputIsRefused) {
    const fs::path dir = scratchDirectory();
    writeBytes(dir / "map.ang", kAngHeader + kAngLine);
    import::ImportOptions o;
    o.input = dir / "map.ang";
    o.output = dir / "." / "map.ang";
    EXPECT_THROW(importtest::import(o), std::exception);
    EXPECT_EQ(readBytes(dir / "map.ang"), kAngHeader + kAngLine);
}

}  // namespace
