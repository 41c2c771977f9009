// Makes the demonstration data files of the installation directory from a model rolling
// texture: make_demo <directory>. The committed files in data/workdir were made with it.
#include "ConverterDemoFiles.h"
#include "DemoFiles.h"
#include "HklDemo.h"
#include "MisorientationDemo.h"
#include "StandardComponentDemo.h"
#include "TensorDemo.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_demo <output directory>\n");
        return 2;
    }
    const demo::TextureModel model;
    const bool ok = demo::writePoleFigures(model, argv[1]) && demo::writeOrientations(model, argv[1]) &&
                    demo::writeBinaryOdf(model, argv[1]) && demo::writeConverterInputs(argv[1]) &&
                    demo::writeAcquireFiles(argv[1]) && demo::writeCorrectionFiles(model, argv[1]) &&
                    demo::writeStiffnessTensors(argv[1]) && demo::writeStandardComponents(argv[1]) &&
                    demo::writeHklFiles(argv[1]) &&
                    demo::writeOrientationPairs(model, argv[1]);
    if (!ok) std::fprintf(stderr, "make_demo: cannot write into %s\n", argv[1]);
    return ok ? 0 : 1;
}
