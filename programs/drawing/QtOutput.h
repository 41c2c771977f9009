#pragma once

#include "OutputDevice.h"

#include <memory>

class QApplication;

namespace drawing {

// The window and the printers through Qt; the application object is made only when one of
// them is used, so the file devices run without a desktop.
class QtOutput final : public InteractiveOutput {
public:
    QtOutput(int& argc, char** argv);
    ~QtOutput() override;

    std::string show(const Figure& figure, const std::string& program) override;
    std::string print(const Figure& figure, const std::string& program) override;

private:
    std::string ensureApplication();

    int& argc_;
    char** argv_;
    std::unique_ptr<QApplication> application_;
};

}  // namespace drawing
