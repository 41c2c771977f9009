#pragma once

#include "core/record/FixedText.h"
#include "core/record/OneBased.h"

#include <QString>
#include <cstdint>

namespace quindol {

// Suite-wide limit on pole figures (reflections) per data file.
inline constexpr int MaxPoleFigures = 42;
// Reflections in one overlap set of a DOSA pole figure.
inline constexpr int MaxOverlaps = 6;

template <class T>
using PerPoleFigure = OneBased<T, MaxPoleFigures>;

// The one record type of all workbenches: the data file and its header, and every
// program-specific parameter. Each workbench module owns its own instances; a record is
// never written to disk as a whole. Per-pole-figure arrays are indexed 1 to 42.
// A fresh record holds zeros, empty texts and blank fixed texts.
struct DatasetRecord {
    using int16 = std::int16_t;
    using int32 = std::int32_t;

    QString DataFile;
    Text75 Title;
    QString DataFile2;
    Text75 Title2;  // the pole-figure reader keeps columns 1 to 70 of the info line here
    Text75 Title3;  // second title of a binary ODF

    int32 CrystalSymmetry = 0;  // 1 to 11
    int32 SampleSymmetry = 0;   // 1 to 4
    float LatticeA = 0, LatticeB = 0, LatticeC = 0;
    float LatticeAlpha = 0, LatticeBeta = 0, LatticeGamma = 0;

    float OdMax = 0;
    float OdSpare1 = 0;
    float OdIndex = 0;
    float OdSpare2 = 0;

    int16 DataMinimum = 0, DataMaximum = 0;
    int16 XodOutputFlag = 0, FormatOption = 0, MaudOutputFlag = 0;
    int16 SmoothOption = 0;
    float BellCurveWidth = 0, SmoothParameter1 = 0, SmoothParameter2 = 0;
    int16 SharpenFlag = 0;
    float Convergence = 0, TIndex = 0;
    int16 Lmax = 0;
    int16 FileLmax = 0;
    int16 TransposeFlag = 0;
    float GaussWidth = 0;
    int16 OmegaSectionsFlag = 0;
    float OmegaMin = 0, OmegaMax = 0, OmegaStep = 0;
    int16 EulerConvention = 0;
    int32 SectionSampleSymmetry = 0;
    float Alpha0 = 0, Beta0 = 0, Gamma0 = 0;
    float AlphaR = 0, BetaR = 0, GammaR = 0;

    int16 NumPoleFigures = 0;  // 0 to 42
    PerPoleFigure<int16> H{}, K{}, L{};
    PerPoleFigure<int16> Reduced{};
    PerPoleFigure<int16> Overlap{};
    PerPoleFigure<float> Weight{};  // percent
    PerPoleFigure<float> ThetaMin{}, ThetaMax{};
    PerPoleFigure<int16> NumOverlaps{};

    int16 SectionFlag = 0, FixedAngleCode = 0;
    float FixedAngle = 0;
    int16 SectionMode = 0;
    OneBased<float, 9> Sections{};
    OneBased<float, 9> FreeSections{};
    int16 SectionType = 0;
    float MaxAlpha = 0, Resolution = 0;

    int16 ITZ = 0;
    float ABPRO = 0, VITPRO = 0, PEPS = 0;
    int16 IZICK = 0, IRP = 0;
    float R = 0, RFAK = 0;
    int16 IANFSU = 0;
    float RFANF = 0;
    // Overlap set c = 1..6 of pole figure i: OverlapH[i][c].
    PerPoleFigure<OneBased<int16, MaxOverlaps>> OverlapH{}, OverlapK{}, OverlapL{};
    PerPoleFigure<OneBased<float, MaxOverlaps>> OverlapWeight{};  // fraction, 0 to 1

    int16 FileType = 0;
    int16 NumPhases = 0;
    float WeightMin1 = 0, WeightMin2 = 0, WeightMin3 = 0;
    int32 NumOrientations = 0;
    // 1 when the orientation reader stopped counting at MaxCountedLines with data lines left:
    // the file holds more than NumOrientations.
    int16 MoreOrientations = 0;
    int32 NumFibres = 0;
    int32 NumSkip = 0, NumUsed = 0;
    int16 SumFlag = 0, EvenFlag = 0, OddFlag = 0;
    Text1 EulerLetter;
    float Fon = 0;
    float DefaultFwhm = 0;
    float MinimumWeight = 0;
    int16 GridType = 0;  // 0 = 5 x 5 degree grid, 1 = hexagonal grid
    int16 VeloNum = 0;
    float VeloDensity = 0;
    QString TensorTitle;

    float TwoTheta = 0, Thickness = 0, Absorption = 0, ThetaWidth = 0, BeamWidth = 0,
          ReceivingSlit = 0, SlitDistance = 0;
    int16 AbsorptionFlag = 0, SmoothingCycles = 0, CorrFlag = 0, Filter = 0;
    float CorrMax = 0, CorrMin = 0;
    PerPoleFigure<int16> CorrCode{};
    PerPoleFigure<int16> InfoValue{};
    PerPoleFigure<QString> BackgroundFile{};
    PerPoleFigure<QString> DefocusFile{};

    int16 TensorKind = 0;  // 4 = 6 x 6, 2 = 3 x 3
    QString TensorTitle2;
    OneBased<OneBased<float, 6>, 6> Tensor{};  // Tensor[row][column], 1 to 6

    int16 OutputDevice = 0, PlotterPort = 0;
    int16 PlotSetting1 = 0, PlotSetting2 = 0, PlotSetting3 = 0;
    int16 PlotFlag = 0;
    float PlotRadius = 0;
    int16 EqualAreaFlag = 0;
    int16 SingleGrain = 0, WeightCode = 0;
    int16 PlotOptionA = 0, PlotOptionB = 0;
    int16 SmoothingFlag = 0;
    int16 PlotOptionC = 0;
    int16 SectorRange = 0;
    int16 PlotOptionD = 0;
    int16 LogScaleFlag = 0;
    int16 NumContours = 0;
    OneBased<int16, 21, 0> ContourLevel{};  // indices 0 to 20
    PerPoleFigure<int16> PlotSelected{};
    PerPoleFigure<QString> PoleFigureLabel{};
    float PhiMax = 0;
    int16 NegativeCodeFlag = 0;
    float AzimuthalRotation = 0;
    int16 SquarePlotFlag = 0, ContoursFlag = 0, DataTypeFlag = 0;
    float HexAlpha = 0, HexBeta = 0, HexGamma = 0, HexDelta = 0;
    int16 DefocusFlag = 0;
    OneBased<int32, 5> PlotList1{}, PlotList2{}, PlotList3{};
};

// Resets the fields every workbench starts from (titles, paths, symmetry, lattice, ODF header
// reals, the reflection list); all other fields keep their values. Sets ErrorFlag.
void MiscInitODFdata(DatasetRecord& record);

}  // namespace quindol
