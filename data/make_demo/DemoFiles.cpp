/*
 * Shared helpers and writers of the demonstration files. save writes raw bytes, and
 * fiveByFiveBlock lays out one pole figure in fixed columns. The writers sample a TextureModel
 * into pole figures, an orientation list and a binary ODF. Every Random is built with a fixed
 * seed, so repeated runs write the same files. writeBinaryOdf normalises the model's density on
 * its grid so that the volume-weighted mean is 1 m.r.d., and computes the header's maximum,
 * minimum and texture index from the same grid.
 */
#include "DemoFiles.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

namespace demo {

namespace {

constexpr int CubicCode = 7;         // crystal symmetry 432 (O)
constexpr int OrthorhombicCode = 3;  // sample symmetry 222
constexpr int NoSampleSymmetry = 1;

// Output longer than 255 characters is cut off by snprintf, and the pattern must match the
// argument types.
std::string format(const char* pattern, auto... values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

// Pads with spaces or cuts to exactly width characters, which keeps the fixed column positions.
std::string fixed(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

}  // namespace

// Binary mode writes line ends exactly as given, and trunc replaces any older file. flush returns
// a failed stream when the file could not be opened or written.
bool save(const std::string& directory, const std::string& name, const std::string& bytes) {
    std::ofstream out(directory + "/" + name, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out.flush());
}

std::string fiveByFiveBlock(const PoleFigureBlock& block, const std::function<double(double chi, double phi)>& value) {
    const std::string hkl = format("%d%d%d", block.h, block.k, block.l);
    std::ostringstream out;
    // 79 columns of title plus a space make an 80-column line.
    out << fixed(block.title + " - pole figure " + hkl, 79) << " \n";
    // The info text fills columns 1 to 70, and the two %5d counts fill columns 71 to 80.
    out << fixed(block.info, 70) << format("%5d%5d", block.backgroundLow, block.backgroundHigh) << "\n";
    for (const std::string& note : block.notes) out << note << "\n";
    out << "  1.000 1.000 1.000  90.00  90.00  90.00" << format("%5d%5d", CubicCode, OrthorhombicCode) << "\n";
    // H, K, L; polar range and step; azimuth start, maximum and step.
    out << format(" %3d%3d%3d%5.1f%5.1f%5.1f%5.1f%5.1f%5.1f", block.h, block.k, block.l, 0.0, 90.0, 5.0, 0.0, 355.0, 5.0)
        << "\n";
    for (int ring = 0; ring < 19; ++ring) {
        const double chi = 5.0 * ring * Degree;
        for (int line = 0; line < 4; ++line) {
            out << ' ';
            for (int f = 0; f < 18; ++f) {
                const double phi = 5.0 * (18 * line + f) * Degree;
                // Rounding and then clamping to 0..9999 keeps every value within the %4d field.
                out << format("%4d", std::clamp(int(std::lround(value(chi, phi))), 0, 9999));
            }
            out << '\n';
        }
    }
    out << '\n';
    return out.str();
}

bool writePoleFigures(const TextureModel& model, const std::string& directory) {
    struct Reflection {
        int h, k, l;
        int backgroundLow, backgroundHigh;  // counts either side of the peak, columns 71 to 80
    };
    const Reflection reflections[] = {{1, 1, 1, 48, 40}, {2, 0, 0, 37, 33}, {2, 2, 0, 29, 25}};
    Random noise(20000);
    std::string bytes;
    for (const Reflection& r : reflections) {
        const PoleFigureBlock block{"Cu sheet, 90% cold rolled (demo)",
                                    "Corrected and normalised intensities, 100 = 1 m.r.d.",
                                    r.backgroundLow,
                                    r.backgroundHigh,
                                    {"Schulz reflection geometry, Cu K-alpha, 5 x 5 degree grid",
                                     "Model texture: copper, S, brass, Goss and cube components, 8 deg spread",
                                     "Made by data/make_demo"},
                                    r.h,
                                    r.k,
                                    r.l};
        bytes += fiveByFiveBlock(block, [&](double chi, double phi) {
            // Noise is multiplicative: each value is scaled by 1 + 0.02 times a Gaussian draw, so
            // stronger poles get larger absolute noise.
            return 100 * (model.poleDensity(r.h, r.k, r.l, sampleDirection(chi, phi)) * (1 + 0.02 * noise.gaussian()));
        });
    }
    return save(directory, "DEMO1.XPa", bytes);
}

Vec3 sampleDirection(double chi, double phi) {
    // Unit vector: chi 0 gives (0, 0, 1), and chi 90 with phi 0 gives (1, 0, 0).
    return {std::sin(chi) * std::cos(phi), std::sin(chi) * std::sin(phi), std::cos(chi)};
}

bool writeOrientations(const TextureModel& model, const std::string& directory) {
    constexpr int Count = 400;
    Random random(1998);
    std::ostringstream out;
    out << fixed("Cu sheet, 90% cold rolled (demo) - 400 individual orientations", 75) << "\n";
    out << "DEMO2.CPa\n";
    out << format("%d %d\n", CubicCode, NoSampleSymmetry);
    out << "1.000 1.000 1.000 90.000 90.000 90.000\n";
    out << format("0 %.1f 0 1\n", model.spreadDegrees());  // Fon, default FWHM, minimum weight, format 1
    out << format("%d 0\n", Count);
    out << "B\n";  // Bunge (phi1, PHI, phi2)
    for (int k = 0; k < Count; ++k) {
        const Vec3 a = toBunge(model.sample(random));
        // The %06.2f fields are zero-padded to six characters, so 5.3 is written as 005.30. Each
        // line carries weight 1, the model's spread and its running index k.
        out << format("  %06.2f  %06.2f  %06.2f %05.2f  0.00  0.00  0.00 %05.1f  0 %04d\n", a[0], a[1], a[2], 1.0,
                      model.spreadDegrees(), k);
    }
    return save(directory, "DEMO2.CPa", out.str());
}

bool writeBinaryOdf(const TextureModel& model, const std::string& directory) {
    constexpr int N = 19;  // 0 to 90 degrees by 5
    std::vector<double> texture(N * N * N);
    double weightedSum = 0, weightSum = 0;
    // Volume of each grid cell: half cells at the ends of phi1 and phi2, sin(PHI) band for PHI.
    const auto endHalf = [](int i) { return i == 0 || i == N - 1 ? 0.5 : 1.0; };
    const auto band = [](int j) {
        const double lo = std::max(0.0, 5.0 * j - 2.5) * Degree, hi = std::min(90.0, 5.0 * j + 2.5) * Degree;
        return std::cos(lo) - std::cos(hi);
    };
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j)
            for (int k = 0; k < N; ++k) {
                const double value = model.componentDensity(fromBunge(5.0 * i, 5.0 * j, 5.0 * k));
                const double weight = endHalf(i) * endHalf(k) * band(j);
                texture[(i * N + j) * N + k] = value;
                weightedSum += weight * value;
                weightSum += weight;
            }
    const double textureMean = weightedSum / weightSum;
    std::vector<float> odf(texture.size());
    double squareSum = 0, odMax = 0, odMin = 1e30;
    for (std::size_t n = 0; n < odf.size(); ++n) {
        // Mixing in the random fraction r keeps the weighted mean at 1 m.r.d. For example, r = 0.3
        // with a density twice the mean gives 0.3 + 0.7 * 2 = 1.7.
        const double f = model.randomFraction() + (1 - model.randomFraction()) * texture[n] / textureMean;
        odf[n] = static_cast<float>(f);
        odMax = std::max(odMax, f);
        odMin = std::min(odMin, f);
    }
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j)
            for (int k = 0; k < N; ++k) {
                // The texture index is taken from the float-rounded values that are actually
                // written, not from the double values.
                const double f = odf[(i * N + j) * N + k];
                squareSum += endHalf(i) * endHalf(k) * band(j) * f * f;
            }
    // The texture index is the volume-weighted mean of f squared, which is 1 for a random texture.
    const double textureIndex = squareSum / weightSum;

    // Two 75-byte text lines, 2 integers and 10 reals of 4 bytes each make the 198-byte header:
    // 150 + 48.
    std::string bytes = fixed("Cu sheet, 90% cold rolled (demo) - ODF", 75);
    bytes += fixed("Bunge angles, 5 deg grid, phi1 PHI phi2 0-90, m.r.d.", 75);
    // Writes the lowest byte first, so the file is little-endian whatever the host's byte order.
    const auto put32 = [&bytes](std::uint32_t v) {
        for (int b = 0; b < 4; ++b) bytes += static_cast<char>((v >> (8 * b)) & 0xff);
    };
    // bit_cast writes the IEEE single-precision bits of the value rounded to float.
    const auto putReal = [&put32](double v) { put32(std::bit_cast<std::uint32_t>(static_cast<float>(v))); };
    put32(CubicCode);
    put32(OrthorhombicCode);
    for (double v : {1.0, 1.0, 1.0, 90.0, 90.0, 90.0}) putReal(v);
    putReal(odMax);
    putReal(odMin);  // the header's eighth real: this file keeps the ODF minimum there
    putReal(textureIndex);
    putReal(0.0);
    for (float f : odf) putReal(f);
    return save(directory, "DEMO1.YOa", bytes);
}

}  // namespace demo
