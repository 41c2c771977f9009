#pragma once

#include "kit/WorkbenchForm.h"

#include <QStringList>

namespace quindol {

// "QIMB Converts Euler angles to (hkl)[uvw] and vice versa": the output file and title, the
// three Roe/Matthies angles and the six Miller indices. Only one kind of input is present at a
// time: clicking an angle box zeroes the indices, clicking an index box zeroes the angles.
class FormQIMB final : public kit::WorkbenchForm {
    Q_OBJECT
public:
    FormQIMB();

    static const QStringList& angleBoxes();  // Textalpha, Textbeta, Textgamma
    static const QStringList& indexBoxes();  // TextH1 .. TextH6

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setZero(const QStringList& boxes);
};

}  // namespace quindol
