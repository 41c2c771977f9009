#pragma once

#include "support/FakeUi.h"
#include "support/TempWorkDir.h"

#include <QDialog>
#include <gtest/gtest.h>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace quindol::testing {

// A small workbench-like form built only from the shared form helpers: title and data-file
// boxes with a chooser button, the symmetry frame, the lattice boxes, an integer and a real
// parameter, and a reflection grid with its cell editor.
class TestForm final : public QDialog {
public:
    explicit TestForm(QWidget* parent = nullptr);

    template <typename T>
    T* control(const char* name) const {
        return findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) const;

    QComboBox* crystal;
    QComboBox* sample;
    QRadioButton* international;
    QRadioButton* schoenflies;
    QTableWidget* grid;
    QLineEdit* cellEditor;
    QPushButton* changeFile;
};

// A shown, active test form with a fresh WorkDir and the fake UI service.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override;

    TempWorkDir work;
    FakeUi fake;
    TestForm form;
};

}  // namespace quindol::testing
