// Input a careless or hostile user may give KESA: angles of any size, weights near the ends
// of the number range, outputs that already exist (or are links), runs that stop half way,
// orientation files that are not regular files.
#include "FourierHarmonicSums.h"
#include "HarmonicSums.h"
#include "HarmonicSumsChoice.h"
#include "KesaRunSupport.h"
#include "OrientationReader.h"
#if __has_include("OrientationStream.h")
#include "OrientationStream.h"
#endif

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include <chrono>
#include <future>
#include <functional>
#include <random>
#include <thread>
#include <sstream>

namespace kesa {
namespace {

using namespace kesa::testing;
namespace fs = std::filesystem;

const double kPi = std::acos(-1.0);

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Largest difference between the two paths' sums over the degrees 1 ... lend, and the
// largest sum, for the given groups.
struct Comparison {
    double deviation = 0.0;
    double largest = 0.0;
};

Comparison comparePaths(const std::vector<Orientation>& set, int crystal, int sample, int lend) {
    const FactorialTables tables(lend);
    ReferenceHarmonicSums reference(set, tables);
    FourierHarmonicSums fast(set, tables, lend);
    Comparison c;
    for (int l = 1; l <= lend; ++l) {
        const DegreeFunctions degree = prepareDegree(l, crystal, sample, tables);
        if (degree.crystal.count() == 0 || degree.sample.count() == 0) continue;
        const Matrix expected = reference.sum(degree);
        const Matrix actual = fast.sum(degree);
        for (int i = 0; i < expected.rows(); ++i)
            for (int j = 0; j < expected.cols(); ++j) {
                c.deviation = std::max(c.deviation, std::fabs(actual(i, j) - expected(i, j)));
                c.largest = std::max(c.largest, std::fabs(expected(i, j)));
            }
    }
    return c;
}

// 600 orientations (the fast path), weights 1 / 600: a scattered cluster and one given one.
std::vector<Orientation> clusterWith(const Orientation& odd) {
    std::mt19937_64 engine(11);
    std::normal_distribution<double> scatter(0.0, 0.2);
    std::vector<Orientation> set;
    while (set.size() < 599) set.push_back({0.5 + scatter(engine), 1.0 + scatter(engine), 2.0 + scatter(engine), 1.0});
    set.push_back(odd);
    for (Orientation& o : set) o.weight = 1.0 / 600.0;
    return set;
}

// Angles the reader passes on unreduced: beta is never reduced, the axis-angle conversion
// keeps any rotation angle, the Ashcombe shift may leave gamma below 0.
struct AngleCase {
    const char* name;
    Orientation odd;  // radians
};

const AngleCase kAngleCases[] = {
    {"beta -1.186e20 degrees", {0.17, -1.186e20 * kPi / 180, 0.52, 1}},
    {"beta 1.613e19 degrees", {0.17, 1.613e19 * kPi / 180, 0.52, 1}},
    {"beta 200 degrees", {0.3, 200 * kPi / 180, 1.1, 1}},
    {"beta -30 degrees", {0.3, -30 * kPi / 180, 1.1, 1}},
    {"beta 400 degrees", {0.3, 400 * kPi / 180, 1.1, 1}},
    {"beta exactly -pi", {0.3, -kPi, 1.1, 1}},
    {"alpha 1e300", {1e300, 0.8, 1.1, 1}},
    {"gamma -1e18", {0.3, 0.8, -1e18, 1}},
    {"all three huge", {-3e250, 7e17, 2e22, 1}},
};

// Faults 1 and 2: both paths give the same sums for every finite angle, and the reference
// path gives the sums of the same rotation written with angles in their usual ranges.
TEST(KesaHostileInput, BothPathsAgreeForAnglesOfAnySize) {
    for (const AngleCase& c : kAngleCases) {
        const std::vector<Orientation> set = clusterWith(c.odd);
        for (const auto [crystal, sample] : {std::pair{1, 1}, std::pair{43, 1}}) {
            const Comparison paths = comparePaths(set, crystal, sample, 12);
            ASSERT_GT(paths.largest, 0.01) << c.name;
            EXPECT_LT(paths.deviation, 1e-10 * paths.largest) << c.name << ", groups " << crystal << "/" << sample;
        }
    }
}

TEST(KesaHostileInput, ReferencePathWorksOnTheRotationWhateverItsAngles) {
    const FactorialTables tables(12);
    for (const AngleCase& c : kAngleCases) {
        const Rotation g = fromEuler(c.odd.alpha, c.odd.beta, c.odd.gamma);
        const std::array<double, 3> usual = toEuler(g);
        FunctionMatrix given(tables), inRange(tables);
        for (int l : {1, 4, 9, 12}) {
            const DegreeFunctions degree = prepareDegree(l, 1, 1, tables);
            const Matrix& a = given.evaluate(degree, c.odd);
            const Matrix& b = inRange.evaluate(degree, {usual[0], usual[1], usual[2], 1});
            double deviation = 0.0;
            for (int i = 0; i < a.rows(); ++i)
                for (int j = 0; j < a.cols(); ++j) deviation = std::max(deviation, std::fabs(a(i, j) - b(i, j)));
            // huge angles are rounded before any reduction; beyond 1e15 only the rotation counts
            const bool huge = std::fabs(c.odd.alpha) > 1e15 || std::fabs(c.odd.gamma) > 1e15 || std::fabs(c.odd.beta) > 1e15;
            if (!huge) EXPECT_LT(deviation, 1e-9) << c.name << ", degree " << l;
        }
    }
}

// Lines whose angles overflow on their way to degrees: TSL radians near the largest number,
// an axis-angle half turn whose azimuth is doubled. The reader keeps them finite.
TEST(KesaHostileInput, HugeAnglesStayFiniteThroughEveryConversion) {
    const struct {
        const char* name;
        int format;
        int conversion;
        std::string line;
    } cases[] = {
        {"TSL radians", 3, 3, "-1e307 1.7e308 -1.7e308 0 0 1 1\n"},
        {"axis-angle half turn", 1, 6, "1.7e308 90 180 1\n"},
        {"Bunge", 1, 1, "-1.7e308 1.7e308 1.7e308 1\n"},
    };
    for (const auto& c : cases) {
        OrientationSelection s;
        s.fileFormat = c.format;
        s.conversionCode = c.conversion;
        s.numberToUse = 10;
        std::istringstream in((c.format == 3 ? std::string() : std::string(7, '\n')) + c.line);
        const OrientationReadResult r = readOrientationFile(in, s);
        ASSERT_EQ(r.orientations.size(), 1u) << c.name;
        const Orientation& o = r.orientations[0];
        EXPECT_TRUE(std::isfinite(o.alpha) && std::isfinite(o.beta) && std::isfinite(o.gamma)) << c.name;
        const Comparison paths = comparePaths(clusterWith(o), 1, 1, 8);
        EXPECT_LT(paths.deviation, 1e-10 * paths.largest) << c.name;
    }
}

// Fault 1 as found: 599 plain lines and one with a huge beta, Kocks angles, a cubic crystal.
TEST(KesaHostileInput, AWholeRunWithAHugeBetaOnTheFastPathCompletes) {
    for (const char* beta : {"-1.186e20", "1.613e19"}) {
        RunDirectory dir;
        std::string body = "h1\nh2\nh3\nh4\nh5\nh6\nh7\n";
        for (int i = 0; i < 599; ++i) body += "10 20 30 1\n";
        body += std::string("10 ") + beta + " 30 1\n";
        writeFile(dir.work() / "HUGE.CPa", body);
        RunSetup setup;
        setup.orientationFile = "HUGE.CPa";
        setup.eulerConvention = 4;
        setup.sampleCode = 1;
        setup.lend = 22;
        dir.configure(setup);
        const RunDirectory::Outcome outcome = dir.run();
        EXPECT_EQ(outcome.exitCode, 0) << outcome.console;
        EXPECT_EQ(dir.status(), "1\n") << beta;
        EXPECT_FALSE(contains(dir.workFile("HUGE.HCC"), "NaN")) << beta;
    }
}

// Fault 3: weights that over- or underflow. Each set gives the coefficients of the same
// orientations with equal (or the given relative) weights of ordinary size.
TEST(KesaHostileInput, WeightsOfAnyFiniteSizeAreNormalised) {
    const struct {
        const char* name;
        std::vector<double> weights;
        std::vector<double> normalised;
    } cases[] = {
        {"one subnormal weight", {1e-310}, {1.0}},
        {"two weights of 1e308", {1e308, 1e308}, {0.5, 0.5}},
        {"tiny weights 1 : 3", {1e-300, 3e-300}, {0.25, 0.75}},
        {"huge weights 3 : 1", {1.5e308, 0.5e308}, {0.75, 0.25}},
    };
    for (const auto& c : cases) {
        std::ostringstream body;
        body.precision(17);
        for (double w : c.weights) body << "10 20 30 " << w << "\n";
        std::istringstream in(body.str());
        LineReader lines(in);
        OrientationSelection s;
        s.numberToUse = 10;
        const std::vector<Orientation> set = readOrientations(lines, s).orientations;
        ASSERT_EQ(set.size(), c.normalised.size()) << c.name;
        for (std::size_t i = 0; i < set.size(); ++i) EXPECT_DOUBLE_EQ(set[i].weight, c.normalised[i]) << c.name;
    }
}

#if __has_include("OrientationStream.h")
TEST(KesaHostileInput, StreamedMomentsNormaliseWeightsOfAnySize) {
    // 600 lines (the moments), weights growing from 1e-310 to 1e308 part way through
    const auto moments = [](const std::function<std::string(int)>& weight) {
        std::string body;
        for (int i = 0; i < 600; ++i)
            body += std::to_string(i % 360) + " " + std::to_string(i % 170) + " 30 " + weight(i) + "\n";
        std::istringstream in(body);
        LineReader lines(in);
        OrientationSelection s;
        s.numberToUse = 1000;
        s.minimumWeights = {-1, -1, -1};
        return streamOrientations(lines, s, 6, 500, 2);
    };
    const StreamedOrientations plain = moments([](int) { return std::string("1"); });
    const StreamedOrientations tiny = moments([](int) { return std::string("1e-310"); });
    const StreamedOrientations huge = moments([](int) { return std::string("1e308"); });
    ASSERT_TRUE(plain.moments && tiny.moments && huge.moments);
    for (const StreamedOrientations* other : {&tiny, &huge})
        for (int a = -6; a <= 6; ++a)
            for (int k = -6; k <= 6; ++k)
                for (int c = -6; c <= 6; ++c)
                    ASSERT_LT(std::abs((*other->moments)(a, k, c) - (*plain.moments)(a, k, c)), 1e-12);
    EXPECT_NEAR((*plain.moments)(0, 0, 0).real(), 1.0, 1e-12);
}
#endif

TEST(KesaHostileInput, WeightsSummingToZeroGiveTheSameSumsOnBothPaths) {
    // No weight is scaled when the weights sum to 0; the streamed path spreads them as
    // multiples of a power of two (here 8) and must bring them back to their size.
    std::string body;
    for (int i = 0; i < 600; ++i)
        body += std::to_string(i * 7 % 360) + " " + std::to_string(i % 170) + " " + std::to_string(i * 13 % 360)
                + (i % 2 == 0 ? " 8\n" : " -8\n");
    const auto read = [&](std::size_t fewest) {
        std::istringstream in(body);
        LineReader lines(in);
        OrientationSelection s;
        s.numberToUse = 1000;
        s.minimumWeights = {-10, -10, -10};
        return streamOrientations(lines, s, 4, fewest, 2);
    };
    StreamedOrientations streamed = read(500);
    StreamedOrientations kept = read(100000);
    ASSERT_TRUE(streamed.moments);
    ASSERT_EQ(kept.orientations.size(), 600u);
    const FactorialTables tables(4);
    const std::unique_ptr<HarmonicSums> fromMoments = streamedHarmonicSums(streamed, tables, 4);
    ReferenceHarmonicSums reference(kept.orientations, tables);
    double largest = 0.0, deviation = 0.0;
    for (int l = 1; l <= 4; ++l) {
        const DegreeFunctions degree = prepareDegree(l, 1, 1, tables);
        const Matrix expected = reference.sum(degree);
        const Matrix actual = fromMoments->sum(degree);
        for (int i = 0; i < expected.rows(); ++i)
            for (int j = 0; j < expected.cols(); ++j) {
                largest = std::max(largest, std::fabs(expected(i, j)));
                deviation = std::max(deviation, std::fabs(actual(i, j) - expected(i, j)));
            }
    }
    ASSERT_GT(largest, 1.0);  // the unscaled weights of 8 leave sums well away from 0
    EXPECT_LT(deviation, 1e-9 * largest);
}

TEST(KesaHostileInput, AWholeRunWithASubnormalWeightWritesFiniteCoefficients) {
    RunDirectory dir;
    writeFile(dir.work() / "W.CPa", "h1\nh2\nh3\nh4\nh5\nh6\nh7\n10 20 30 1e-310\n");
    RunSetup setup;
    setup.orientationFile = "W.CPa";
    dir.configure(setup);
    dir.run();
    const std::string tiny = dir.workFile("W.HCC");
    writeFile(dir.work() / "W.CPa", "h1\nh2\nh3\nh4\nh5\nh6\nh7\n10 20 30 1\n");
    dir.run();
    EXPECT_FALSE(contains(tiny, "Infinity"));
    EXPECT_EQ(tiny, dir.workFile("W.HCC"));
}

// Fault 4: the previous results stay whole until the new ones are complete.
class ThrowingInput : public std::streambuf {
protected:
    int_type underflow() override { throw std::runtime_error("the console went away"); }
};

struct PreviousResults {
    RunDirectory dir;
    PreviousResults() {
        dir.copyData("GOLD1.CPa");
        dir.configure({});
        writeFile(dir.work() / "GOLD1.HCC", "previous HCC\n");
        writeFile(dir.work() / "GOLD1.HCU", "previous HCU\n");
    }
    std::vector<std::string> workFiles() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(dir.work())) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST(KesaHostileInput, ARunStoppedAtThePauseLeavesThePreviousResultsWhole) {
    PreviousResults previous;
    ThrowingInput broken;
    std::istream in(&broken);
    in.exceptions(std::ios::badbit);
    std::ostringstream console;
    EXPECT_EQ(runKesa({previous.dir.fixed(), previous.dir.work()}, in, console), 1);
    EXPECT_EQ(previous.dir.workFile("GOLD1.HCC"), "previous HCC\n");
    EXPECT_EQ(previous.dir.workFile("GOLD1.HCU"), "previous HCU\n");
    EXPECT_EQ(previous.workFiles(), (std::vector<std::string>{"GOLD1.CPa", "GOLD1.HCC", "GOLD1.HCU"}));
}

TEST(KesaHostileInput, AProgramKilledAtThePauseLeavesThePreviousResultsWhole) {
    PreviousResults previous;
    const fs::path work = previous.dir.work();
    // the pause waits on a pipe that stays open; the program is killed while it waits
    const std::string command = "cd '" + work.string() + "' && (sleep 10 | QUINDOL_FIXED_DIR='"
                                + previous.dir.fixed().string() + "' '" + KESA_PROGRAM
                                + "' > console.out 2>&1 & echo $! > kesa.pid; wait) >/dev/null 2>&1 &";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (int i = 0; i < 200 && !contains(previous.dir.workFile("console.out"), "Press Enter"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    ASSERT_TRUE(contains(previous.dir.workFile("console.out"), "Press Enter"));
    const int pid = std::stoi(previous.dir.workFile("kesa.pid"));
    ::kill(pid, SIGKILL);
    for (int i = 0; i < 200 && ::kill(pid, 0) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    EXPECT_EQ(previous.dir.workFile("GOLD1.HCC"), "previous HCC\n");
    EXPECT_EQ(previous.dir.workFile("GOLD1.HCU"), "previous HCU\n");
    EXPECT_EQ(previous.dir.status(), "0\n");
}

// Ended at its pause by the signals a closed console or an operator sends, the program removes
// its fresh files (the two results and the two scratch files) before it goes.
TEST(KesaHostileInput, AProgramEndedAtThePauseBySignalLeavesNoFreshFiles) {
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(::strsignal(signalNumber));
        PreviousResults previous;
        const fs::path work = previous.dir.work();
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const std::string fixed = previous.dir.fixed().string();
        const std::string console = (work / "console.out").string();
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {  // the program, its input a pipe that stays open
            ::dup2(pipeEnds[0], 0);
            ::close(pipeEnds[1]);
            const int out = ::open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(out, 1);
            ::dup2(out, 2);
            if (::chdir(work.c_str()) != 0) ::_exit(127);
            ::setenv("QUINDOL_FIXED_DIR", fixed.c_str(), 1);
            ::execl(KESA_PROGRAM, KESA_PROGRAM, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeEnds[0]);
        for (int i = 0; i < 400 && !contains(previous.dir.workFile("console.out"), "Press Enter"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        EXPECT_TRUE(contains(previous.dir.workFile("console.out"), "Press Enter"));
        ::kill(pid, signalNumber);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(pipeEnds[1]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << status;
        EXPECT_EQ(previous.workFiles(), (std::vector<std::string>{"GOLD1.CPa", "GOLD1.HCC", "GOLD1.HCU", "console.out"}));
        EXPECT_EQ(previous.dir.workFile("GOLD1.HCC"), "previous HCC\n");
        EXPECT_EQ(previous.dir.status(), "0\n");
    }
}

TEST(KesaHostileInput, AWriteThatFailsHalfWayLeavesThePreviousResultsWhole) {
    PreviousResults previous;
    RunSetup setup;
    setup.lend = 40;  // an HCC file of several hundred kilobytes
    setup.sampleCode = 1;
    previous.dir.configure(setup);
    // a file-size limit of 64 KB stands in for a full disk
    const std::string command = "cd '" + previous.dir.work().string() + "' && trap '' XFSZ && ulimit -f 64 && echo | QUINDOL_FIXED_DIR='"
                                + previous.dir.fixed().string() + "' '" + KESA_PROGRAM + "' > /dev/null 2>&1";
    std::system(command.c_str());
    EXPECT_EQ(previous.dir.workFile("GOLD1.HCC"), "previous HCC\n");
    EXPECT_EQ(previous.dir.workFile("GOLD1.HCU"), "previous HCU\n");
    EXPECT_EQ(previous.dir.status(), "0\n");
    EXPECT_EQ(previous.workFiles(), (std::vector<std::string>{"GOLD1.CPa", "GOLD1.HCC", "GOLD1.HCU"}));
}

TEST(KesaHostileInput, OutputsReplaceSymbolicLinksInsteadOfWritingThroughThem) {
    for (const char* name : {"GOLD1.HCC", "GOLD1.HCU", "temp.HCC", "temp.HCU"}) {
        RunDirectory dir;
        dir.copyData("GOLD1.CPa");
        dir.configure({});
        writeFile(dir.work() / "victim.txt", "keep me\n");
        fs::create_symlink("victim.txt", dir.work() / name);
        const RunDirectory::Outcome outcome = dir.run();
        EXPECT_EQ(dir.status(), "1\n") << name << outcome.console;
        EXPECT_EQ(dir.workFile("victim.txt"), "keep me\n") << name;
        EXPECT_TRUE(contains(dir.workFile("GOLD1.HCC"), "GOLD1.HCC")) << name;
    }
}

// Fault 5: what is not a regular file is an invalid file name; nothing waits on a pipe.
TEST(KesaHostileInput, AnOrientationFileThatIsNotARegularFileIsAnInvalidName) {
    for (const char* kind : {"fifo", "directory"}) {
        RunDirectory dir;
        fs::create_directories(dir.work());
        const fs::path path = dir.work() / "ODD.CPa";
        if (std::string(kind) == "fifo") ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else fs::create_directories(path);
        RunSetup setup;
        setup.orientationFile = "ODD.CPa";
        dir.configure(setup);
        std::future<RunDirectory::Outcome> run = std::async(std::launch::async, [&] { return dir.run(); });
        if (run.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the run waits on the " << kind;
            const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);  // lets it go on
            if (writer >= 0) ::close(writer);
        }
        const RunDirectory::Outcome outcome = run.get();
        EXPECT_TRUE(contains(outcome.console, "*** INVALID FILE NAME :  ODD.CPa")) << kind << outcome.console;
        EXPECT_EQ(dir.status(), "0\n") << kind;
        EXPECT_FALSE(dir.hasWorkFile("ODD.HCC")) << kind;
    }
}

}  // namespace
}  // namespace kesa
