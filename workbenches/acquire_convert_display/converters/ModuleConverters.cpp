/*
 * Turns each ConverterRow into a kit::Declaration and keeps one static Module per converter.
 * declarationOf derives the CFG lines, the extra tag-file params and the hooks from the row's
 * flags. formatOption adds an update and save pair that maps the two radio buttons to
 * FormatOption. tagFile adds defaults, a reader that checks the pole-figure file, and a second
 * chooser that makeForm wires after building the form.
 */
#include "acquire_convert_display/converters/ModuleConverters.h"

#include "acquire_convert_display/converters/FormConverter.h"
#include "core/ShellState.h"
#include "forms/FileChoosers.h"
#include "kit/DataFileProbe.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace quindol {

namespace {

using R = DatasetRecord;

// PEDU's refresh: the pole-figure file must open, or the change is refused with a warning.
void requirePoleFigureFile(R& r) {
    // Failure is a thrown exception. In refreshTagFile the throw happens inside trapErrors, which
    // is given a warning icon and a beep.
    if (!kit::dataFileOpens(r.DataFile)) throw std::runtime_error("File not found");
}

// PEDU's refresh of the tag file: the path is stored and the pole-figure file checked again.
void refreshTagFile(const QString& path) {
    kit::Module& module = converterModule(Converter::PEDU);
    shell().ErrorFlag = 0;
    kit::trapErrors(
        module.program().procedure(u"refresh"_s),
        [&] {
            module.record().DataFile2 = path;
            requirePoleFigureFile(module.record());
            module.Update();
        },
        MsgIcon::Warning, kit::TrapBeep::Yes);
}

// The second Change File of a form with a tag file.
void wireTagFileChooser(kit::WorkbenchForm& form) {
    auto* button = form.control<QPushButton>(u"CommandChangeFile2"_s);
    auto* file = form.control<QLineEdit>(u"TextDataFile2"_s);
    // Forms without a tag block have no CommandChangeFile2, so this returns without wiring
    // anything. makeForm calls it for every converter.
    if (!button || !file) return;
    QObject::connect(button, &QPushButton::clicked, &form, [file] {
        MiscChangeFile(u"XFT"_s, u"*.xft"_s, file);
        // The refresh runs only if ErrorFlag is still 0 after the chooser returns.
        if (shell().ErrorFlag == 0) refreshTagFile(file->text());
    });
}

// Option1, the first option, stands for the new format.
bool newFormatChosen(const kit::WorkbenchForm& f) { return f.control<QRadioButton>(u"Option1"_s)->isChecked(); }

kit::Quirks quirksOf(const ConverterRow& row) {
    kit::Quirks quirks;
    if (row.formatOption) {
        quirks.update = [](kit::WorkbenchForm& f, const R& r) {
            // FormatOption 0 checks Option1 and any other value checks Option2. Save writes back
            // only 0 or 1, so a stored 5 becomes 1 once the form is saved.
            f.control<QRadioButton>(r.FormatOption == 0 ? u"Option1"_s : u"Option2"_s)->setChecked(true);
        };
        quirks.save = [](kit::WorkbenchForm& f, R& r) {
            r.FormatOption = newFormatChosen(f) ? 0 : 1;
            return QString();
        };
    }
    if (row.tagFile) {
        // The row's code is captured by value, so PEDU's defaults point DataFile2 at DEMO6.XTa in
        // the work directory and set the title to Default for PEDU.
        quirks.defaults = [code = row.program.code](R& r) {
            r.DataFile2 = workPath(u"DEMO6.XTa"_s);
            r.Title2 = u"Default for "_s + code;
        };
    }
    return quirks;
}

kit::Declaration declarationOf(Converter converter) {
    const ConverterRow& row = converterRow(converter);
    kit::Params params;
    // Only a tag-file row gets params for the second title and path; every other row passes an
    // empty list.
    if (row.tagFile)
        params = {{u"TextTitle2"_s, {}, &R::Title2, {}, KeyFilter::Text}, {u"TextDataFile2"_s, {}, &R::DataFile2}};
    return {
        .program = row.program,
        .makeForm =
            [&row](const kit::Declaration&) {
                auto* form = new FormConverter(row);
                wireTagFileChooser(*form);
                return form;
            },
        .helpButtonContext = row.helpButtonContext,
        .data = {.demoFile = row.demoFile,
                 .reader = row.tagFile ? requirePoleFigureFile : std::function<void(R&)>(),
                 .typeWord = row.typeWord,
                 .pattern = row.pattern,
                 .rereadByReadCFG = false,
                 .defaultReader = kit::probeDataFile},
        .params = params,
        .configLines =
            [&row](kit::ConfigLines& cfg, R& r) {
                cfg.header();
                if (!row.literalLine.isEmpty()) {
                    // Only the literal line is read back: the form opens without a data file.
                    QString literal = row.literalLine;
                    cfg.line(WholeLine{literal});
                    cfg.writtenOnly(r.DataFile);
                    return;
                }
                cfg.line(r.Title);
                cfg.line(r.DataFile);
                // The CFG order after the header is title, data file, then WEDR's format, then
                // PEDU's tag title and path.
                if (row.formatOption) cfg.line(r.FormatOption);
                if (row.tagFile) {
                    cfg.line(r.Title2);
                    cfg.line(r.DataFile2);
                }
            },
        .quirks = quirksOf(row),
    };
}

}  // namespace

kit::Module& converterModule(Converter converter) {
    // All four statics are built on the first call for any converter, so asking for DUMK also
    // constructs WEDR, PEDU and TEVI.
    static kit::Module dumk(declarationOf(Converter::DUMK));
    static kit::Module wedr(declarationOf(Converter::WEDR));
    static kit::Module pedu(declarationOf(Converter::PEDU));
    static kit::Module tevi(declarationOf(Converter::TEVI));
    switch (converter) {
    case Converter::DUMK: return dumk;
    case Converter::WEDR: return wedr;
    case Converter::PEDU: return pedu;
    // TEVI, and any value outside the four, falls through to the final return.
    case Converter::TEVI: break;
    }
    return tevi;
}

void DUMKLoad() { converterModule(Converter::DUMK).Load(); }
void WEDRLoad() { converterModule(Converter::WEDR).Load(); }
void PEDULoad() { converterModule(Converter::PEDU).Load(); }
void TEVILoad() { converterModule(Converter::TEVI).Load(); }

}  // namespace quindol
