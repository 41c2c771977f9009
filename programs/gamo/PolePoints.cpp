#include "PolePoints.h"

#include "CrystalFrame.h"
#include "ProgramRun.h"
#include "SymmetryOperations.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gamo {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

bool sameAxis(const texture::Vector3& a, const texture::Vector3& b) {
    return std::fabs(std::fabs(texture::dot(a, b)) - 1.0) < 1e-9;
}

// "{111}" or "[1 0 12]": the indices between brackets, blanks between them when one has two digits.
std::string bracketed(char open, const Reflection& r, char close) {
    const bool small = std::abs(r.h) < 10 && std::abs(r.k) < 10 && std::abs(r.l) < 10;
    std::string text(1, open);
    for (int index : {r.h, r.k, r.l}) {
        if (!small && text.size() > 1) text += ' ';
        text += std::to_string(index);
    }
    text += close;
    return text;
}

}  // namespace

std::vector<texture::Vector3> equivalentDirections(const texture::Vector3& direction, int crystalCode) {
    std::vector<texture::Vector3> result;
    for (const texture::Rotation& c : texture::symmetryOperations(crystalCode)) {
        const texture::Vector3 d = texture::apply(c, direction);
        if (std::none_of(result.begin(), result.end(), [&](const texture::Vector3& e) { return sameAxis(d, e); }))
            result.push_back(d);
    }
    return result;
}

std::vector<Family> reflectionFamilies(const HklFile& file, int crystalCode) {
    const std::optional<texture::CrystalFrame> frame = texture::CrystalFrame::fromLattice(file.lattice);
    if (!frame) throw programs::ProgramFailure("the hkl file's lattice makes no crystal cell");
    std::vector<Family> families;
    for (const Reflection& r : file.reflections) {
        const texture::Vector3 normal = texture::normalised(frame->planeNormal(r.h, r.k, r.l));
        const auto known = std::find_if(families.begin(), families.end(), [&](const Family& f) {
            return std::any_of(f.directions.begin(), f.directions.end(),
                               [&](const texture::Vector3& d) { return sameAxis(d, normal); });
        });
        if (known != families.end()) continue;
        families.push_back({bracketed('{', r, '}'), equivalentDirections(normal, crystalCode)});
    }
    return families;
}

std::vector<Family> sampleDirections(const HklFile& file) {
    std::vector<Family> families;
    for (const Reflection& r : file.reflections) {
        const texture::Vector3 y = texture::normalised({double(r.h), double(r.k), double(r.l)});
        if (std::any_of(families.begin(), families.end(), [&](const Family& f) { return sameAxis(f.directions[0], y); }))
            continue;
        families.push_back({bracketed('[', r, ']'), {y}});
    }
    return families;
}

PolarAngles upperAngles(const texture::Vector3& direction) {
    texture::Vector3 d = direction;
    if (d[2] < 0) d = {-d[0], -d[1], -d[2]};
    PolarAngles a;
    a.polar = std::acos(std::clamp(d[2], -1.0, 1.0)) / kDegree;
    a.azimuth = std::atan2(d[1], d[0]) / kDegree;
    if (a.azimuth < 0) a.azimuth += 360.0;
    return a;
}

int sampleImages(const PolarAngles& p, int sampleSymmetry, std::array<PolarAngles, 4>& images) {
    const auto turned = [&](double azimuth) {
        double a = std::fmod(azimuth, 360.0);
        return PolarAngles{p.polar, a < 0 ? a + 360.0 : a};
    };
    images[0] = p;
    switch (sampleSymmetry) {
    case 2: images[1] = turned(p.azimuth + 180.0); return 2;
    case 3: images[1] = turned(180.0 - p.azimuth); return 2;
    case 4:
        images[1] = turned(180.0 - p.azimuth);
        images[2] = turned(-p.azimuth);
        images[3] = turned(p.azimuth + 180.0);
        return 4;
    default: return 1;
    }
}

drawing::AngleWindow reducedWindow(int sampleSymmetry, bool reduced, int crystalCode) {
    if (!reduced) return {};
    switch (sampleSymmetry) {
    case 2: return {0.0, 180.0, false};
    case 3: return {270.0, 180.0, false};
    case 4: return {0.0, 90.0, false};
    case 5: return crystalCode == 6 || crystalCode == 7 ? drawing::triangleWindow() : drawing::AngleWindow{};
    default: return {};
    }
}

}  // namespace gamo
