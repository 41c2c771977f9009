#pragma once

#include "workbenches/kit/DeclaredWorkbenchFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>

namespace quindol::testing {

// A plotting workbench on the demonstration pole figures DEMO1.XPa (111, 200 and 220).
template <kit::Module& (*module)()>
class PlotWorkbenchTest : public DeclaredWorkbenchTest<module> {
protected:
    using Base = DeclaredWorkbenchTest<module>;

    void SetUp() override {
        Base::SetUp();
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(this->installDemo(QStringLiteral("DEMO1.XPa")));
    }

    // A pole-figure file in WorkDir of `plots` figures, the demonstration file's three in turn.
    QString plotFile(const QString& name, int plots) const {
        const QList<QByteArray> lines = Base::fileBytes(this->work.file(QStringLiteral("DEMO1.XPa"))).split('\n');
        QByteArray bytes;
        for (int i = 0; i < plots; ++i) bytes += lines.mid(84 * (i % 3), 84).join('\n') + '\n';
        this->work.write(name, bytes + '\n');
        return this->work.file(name);
    }

    // A copy of the demonstration file as a user's data file.
    QString userPlotFile() const {
        const QString path = this->work.file(QStringLiteral("user/SAMPLE.XPa"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::copy(this->work.file(QStringLiteral("DEMO1.XPa")), path);
        return path;
    }

    QCheckBox* plot(int index) const { return this->template control<QCheckBox>(QStringLiteral("Check1_%1").arg(index)); }

    // Leaves a box as Tab does, which runs its leave check.
    static void leave(QLineEdit* box) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }

    // The contour-level dialog while it is open.
    static kit::WorkbenchForm* contourDialog() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<kit::WorkbenchForm*>(window))
                if (form->objectName() == QStringLiteral("FormCONTOURS") && !form->isUnloaded()) return form;
        return nullptr;
    }
};

}  // namespace quindol::testing
