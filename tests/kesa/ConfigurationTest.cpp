// The eleven-line configuration, its checks and the parameter echo.
#include "Configuration.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

namespace kesa {
namespace {

std::string title75(const std::string& text) { return text + std::string(75 - text.size(), ' '); }

const std::string kWorkbenchFile =
    " 0  200\n"
    "\"" + title75("Copper sheet") + "\"\n"
    "KESA.INP\n"
    " 7  1\n"
    " 3.615  3.615  3.615  90  90  90\n"
    " 2\n"
    " 1\n"
    " 240  0  1\n"
    " 0  0.5  0\n"
    " 10\n"
    " 22  1\n";

ConfigurationResult parse(const std::string& text) {
    std::istringstream in(text);
    return readConfiguration(in);
}

TEST(KesaConfiguration, ReadsTheLinesTheWorkbenchWrites) {
    const ConfigurationResult r = parse(kWorkbenchFile);
    ASSERT_TRUE(r.configuration) << r.error;
    const Configuration& c = *r.configuration;
    EXPECT_EQ(c.spareInteger, 0);
    EXPECT_EQ(c.spareReal, 200.0);
    EXPECT_EQ(c.title, title75("Copper sheet"));
    EXPECT_EQ(c.orientationFileName, title75("KESA.INP"));
    EXPECT_EQ(c.crystalCode, 7);
    EXPECT_EQ(c.sampleCode, 1);
    EXPECT_EQ(c.lattice, (std::array<double, 6>{3.615, 3.615, 3.615, 90, 90, 90}));
    EXPECT_EQ(c.eulerConvention, 2);
    EXPECT_EQ(c.fileFormat, 1);
    EXPECT_EQ(c.numberToUse, 240);
    EXPECT_EQ(c.numberToSkip, 0);
    EXPECT_EQ(c.phase, 1);
    EXPECT_EQ(c.minimumWeights, (std::array<double, 3>{0, 0.5, 0}));
    EXPECT_EQ(c.halfWidth, 10.0);
    EXPECT_EQ(c.lend, 22);
    EXPECT_EQ(c.inv, 1);
}

TEST(KesaConfiguration, TitleIsTheSeventyFiveCharactersAfterTheQuote) {
    const std::string full(75, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {"\"" + full + "\"", full},
        {"\"Short\"", title75("Short\"")},  // the closing quote and blanks up to 75
        {"", title75("")},
    };
    for (const auto& [line, title] : cases) {
        std::string text = kWorkbenchFile;
        const std::size_t start = text.find('\n') + 1;
        text.replace(start, text.find('\n', start) - start, line);
        const ConfigurationResult r = parse(text);
        ASSERT_TRUE(r.configuration) << line;
        EXPECT_EQ(r.configuration->title, title);
    }
}

TEST(KesaConfiguration, LinesContinueWhenShortAndIgnoreExtraValues) {
    std::string text = kWorkbenchFile;
    text.replace(text.find(" 7  1\n"), 6, " 7\n 4 99 99\n");
    const ConfigurationResult r = parse(text);
    ASSERT_TRUE(r.configuration) << r.error;
    EXPECT_EQ(r.configuration->crystalCode, 7);
    EXPECT_EQ(r.configuration->sampleCode, 4);
    EXPECT_EQ(r.configuration->lattice[0], 3.615);
}

TEST(KesaConfiguration, ShortOrMalformedFilesAreReportedWithTheirLine) {
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "the file ends at line 0 where more values are expected"},
        {" 0 200\n", "the file ends before line 2"},
        {kWorkbenchFile.substr(0, kWorkbenchFile.rfind(" 22")), "the file ends at line 10 where more values are expected"},
        {std::string(kWorkbenchFile).replace(kWorkbenchFile.find(" 7  1"), 5, " 7.5 1"), "line 4: \"7.5\" is not an integer"},
        {std::string(kWorkbenchFile).replace(kWorkbenchFile.find(" 10\n"), 3, " ten"), "line 10: \"ten\" is not a number"},
    };
    for (const auto& c : cases) {
        const ConfigurationResult r = parse(c.text);
        EXPECT_FALSE(r.configuration);
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(KesaConfiguration, ChecksCorrectCodesHalfWidthAndDegree) {
    Configuration c;
    c.sampleCode = 12;
    c.crystalCode = 0;
    c.eulerConvention = 4;
    c.fileFormat = 0;
    c.halfWidth = 400;
    c.lend = 60;
    RunParameters p = checkParameters(c);
    EXPECT_EQ(p.badSymmetryCodes, 2);
    EXPECT_EQ(p.configuration.sampleCode, 1);
    EXPECT_EQ(p.configuration.crystalCode, 1);
    EXPECT_EQ(p.crystalGroup, 1);
    EXPECT_EQ(p.conversionCode, 9);
    EXPECT_EQ(p.configuration.fileFormat, 5);
    EXPECT_EQ(p.configuration.halfWidth, 0.0);
    EXPECT_EQ(p.configuration.lend, 47);

    c = Configuration{};
    c.sampleCode = 3;
    c.crystalCode = 11;
    c.halfWidth = -5;
    c.lend = -3;  // no lower bound
    p = checkParameters(c);
    EXPECT_EQ(p.badSymmetryCodes, 0);
    EXPECT_EQ(p.sampleGroup, 22);
    EXPECT_EQ(p.crystalGroup, 62);
    EXPECT_EQ(p.configuration.halfWidth, 0.0);
    EXPECT_EQ(p.configuration.lend, -3);
    c.halfWidth = 360;
    EXPECT_EQ(checkParameters(c).configuration.halfWidth, 360.0);
}

TEST(KesaConfiguration, EchoInItsColumns) {
    Configuration c;
    c.sampleCode = 12;
    c.crystalCode = 7;
    c.inv = 1;
    c.halfWidth = 400;
    c.lend = 60;
    c.minimumWeights = {0.5, 1, 12.25};
    const std::vector<std::string> expected = {
        "     SAMPLE  SYMMETRY          IGA :    1",
        "     CRYSTAL SYMMETRY          IGB :    7",
        "     OD-INVERSION SYMMETRY     INV :    1",
        "     HALF WIDTH                  B :    0.000",
        "     MAX EXPANSION            LEND :   47",
        "     MIN. WEIGHT 1,2,3        WMIN :    0.500    1.000   12.250",
    };
    EXPECT_EQ(echoLines(checkParameters(c)), expected);
}

}  // namespace
}  // namespace kesa

namespace kesa {
namespace {

// The optional twelfth line: the largest number of orientations to select.
TEST(KesaConfigurationLimit, TwelfthLineSetsTheLimitInForceAndItsEcho) {
    const struct {
        const char* name;
        std::string twelfth;  // appended after line 11
        std::size_t limit;    // in force
        std::string echo;     // the last echo line; empty when the echo is as without the line
    } cases[] = {
        {"absent", "", 50000, ""},
        {"blank lines only", "\n  \n", 50000, ""},
        {"1000", " 1000\n", 1000, "     MAX. ORIENTATIONS         NMAX :     1000"},
        {"no limit", " 0\n", std::numeric_limits<std::size_t>::max(), "     MAX. ORIENTATIONS         NMAX :  NO LIMIT"},
        {"past 32 bits", " 5000000000\n", 5000000000u, "     MAX. ORIENTATIONS         NMAX : 5000000000"},
        {"negative", " -7\n", 50000, "     MAX. ORIENTATIONS         NMAX :    50000"},
        {"null by a slash", "/\n", 50000, ""},
        {"null by a comma", ",\n", 50000, ""},
    };
    for (const auto& c : cases) {
        const ConfigurationResult r = parse(kWorkbenchFile + c.twelfth);
        ASSERT_TRUE(r.configuration) << c.name << ": " << r.error;
        const RunParameters p = checkParameters(*r.configuration);
        EXPECT_EQ(p.orientationLimit, c.limit) << c.name;
        EXPECT_EQ(p.badOrientationLimit, std::string(c.name) == "negative") << c.name;
        const std::vector<std::string> echo = echoLines(p);
        if (c.echo.empty()) EXPECT_EQ(echo.size(), 6u) << c.name;
        else EXPECT_EQ(echo.back(), c.echo) << c.name;
    }
}

TEST(KesaConfigurationLimit, ATwelfthLineThatIsNoIntegerIsReported) {
    const ConfigurationResult r = parse(kWorkbenchFile + " many\n");
    EXPECT_FALSE(r.configuration);
    EXPECT_EQ(r.error, "line 12: \"many\" is not an integer");
}

}  // namespace
}  // namespace kesa
