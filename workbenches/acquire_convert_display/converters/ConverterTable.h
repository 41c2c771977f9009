#pragma once

#include "kit/Workbench.h"

#include <QString>
#include <QStringList>

namespace quindol {

// The small converters of the Convert menu: each hands its data file (PEDU also a tag file)
// to a conversion program and copies the result next to the data file.
enum class Converter { DUMK, WEDR, PEDU, TEVI };

// What one member of the family is: its run contract, its form and its configuration lines.
struct ConverterRow {
    kit::Program program;
    QString formName;         // "FormDUMK"
    QString formCaption;
    int helpContext;          // F1 on the form
    int helpButtonContext;    // the Help button
    QString demoFile;         // "DEMO1.STa", in WorkDir
    QString typeWord;         // Change File: "ST?"
    QString pattern;          // "*.st?"
    QString frameCaption;     // Frame4
    QString heading = {};     // a line above the title
    QString fileCaption;      // "File [ .ST*]"
    bool titleBox = true;     // TEVI shows the "Title" label only
    bool formatOption = false;        // WEDR: the output format, also on line 4 of the CFG
    bool tagFile = false;             // PEDU: the XFT tag file with its own title
    QString literalLine = {};         // TEVI: this line instead of the title; the path not read back
    QString optionsCaption = {};      // Frame1 with the options Option1 and Option2
    QStringList options = {};
    QString hint = {};                // a line under the file frame
};

const ConverterRow& converterRow(Converter converter);

}  // namespace quindol
