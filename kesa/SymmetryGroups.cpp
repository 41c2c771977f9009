#include "SymmetryGroups.h"

namespace kesa {
namespace {

int minusOnePower(int k) { return (k % 2 == 0) ? 1 : -1; }

std::vector<BasisEntry> dihedralList(int n, int l) {
    const int count = functionCount(10 * n, l);
    const int start = (l % 2 == 0) ? 0 : n;
    std::vector<BasisEntry> list;
    for (int p = 1; p <= count; ++p) {
        const int a = start + (p - 1) * n;
        // even main-axis order: cosine terms at even l, sine terms at odd l; odd order alternates
        const int k = (n % 2 == 0) ? a * minusOnePower(l) : -a * minusOnePower(p);
        list.push_back({a, k});
    }
    return list;
}

}  // namespace

int rotationGroupCode(int symmetryCode) {
    static constexpr int kGroups[] = {1, 2, 22, 4, 42, 23, 43, 3, 32, 6, 62};
    if (symmetryCode < 1 || symmetryCode > 11) return 0;
    return kGroups[symmetryCode - 1];
}

GroupKind groupKind(int group) {
    if (group == 23 || group == 43) return GroupKind::Cubic;
    return group < 10 ? GroupKind::Cyclic : GroupKind::Dihedral;
}

int functionCount(int group, int l) {
    if (l < 0) return 0;
    switch (groupKind(group)) {
    case GroupKind::Cyclic:
        return 2 * (l / group) + 1;
    case GroupKind::Dihedral:
        return l / (group / 10) + (l % 2 == 0 ? 1 : 0);
    case GroupKind::Cubic:
        break;
    }
    if (l == 0) return 1;
    if (group == 23) {
        static constexpr int kT23[] = {0, 0, 1, 1, 0, 2};
        const int i = (l - 1) / 6;
        return i + kT23[l - 6 * i - 1];
    }
    static constexpr int kT43[] = {0, 0, 0, 1, 0, 1, 0, 1, 1, 1, 0, 2};
    const int i = (l - 1) / 12;
    return i + kT43[l - 12 * i - 1];
}

std::vector<BasisEntry> basisList(int group, int l) {
    switch (groupKind(group)) {
    case GroupKind::Cyclic: {
        std::vector<BasisEntry> list;
        for (int p = 1; p <= functionCount(group, l); ++p) {
            const int a = (p / 2) * group;
            list.push_back({a, -a * minusOnePower(p)});
        }
        return list;
    }
    case GroupKind::Dihedral:
        return dihedralList(group / 10, l);
    case GroupKind::Cubic:
        break;
    }
    if (group == 23) return dihedralList(2, l);
    std::vector<BasisEntry> list;
    for (int p = 1; p <= l / 4 + 1; ++p) {
        const int a = 4 * (p - 1);
        list.push_back({a, a * minusOnePower(l)});
    }
    return list;
}

}  // namespace kesa
