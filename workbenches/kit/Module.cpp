#include "kit/Module.h"

#include "core/ShellState.h"
#include "core/UiServices.h"
#include "core/readers/Readers.h"
#include "forms/FieldChecks.h"
#include "forms/ProcedureError.h"
#include "forms/SelectOnFocus.h"
#include "kit/Commands.h"
#include "kit/ModalDisplay.h"
#include "kit/OdfInputFrame.h"


using namespace Qt::StringLiterals;

namespace quindol::kit {

namespace {

bool failed() { return shell().ErrorFlag != 0; }

}  // namespace

DataFileKind binaryOdf(const QString& demoFile) {
    return {demoFile, ReadBinaryOdfHeader, u"Y??"_s, u"*.y??"_s};
}

Params Declaration::allParams() const {
    Params all;
    for (const ParamFrame& shown : frames) all << shown.params;
    return all << params;
}

ParamFrame Declaration::frame(const QString& name) const {
    for (const ParamFrame& shown : frames)
        if (shown.name == name) return shown;
    return {name, {}, {}};
}

Module::Module(Declaration declaration) : declaration_(std::move(declaration)) {
    // A Save check without a control returns the focus to the box of its field.
    const Params params = declaration_.allParams();
    for (Check& check : declaration_.saveChecks)
        for (const Param& param : params)
            if (check.control.isEmpty() && param.field == check.field) check.control = param.control;
}

WorkbenchForm& Module::form() {
    if (form_ && form_->isUnloaded()) form_ = nullptr;  // still waiting to be destroyed
    if (!form_) {
        form_ = declaration_.makeForm(declaration_);
        wire(*form_);
    }
    return *form_;
}

WorkbenchForm* Module::loadedForm() const { return form_ && !form_->isUnloaded() ? form_.data() : nullptr; }

void Module::wire(WorkbenchForm& f) {
    installFieldChecks(&f, paramChecks(declaration_.allParams()));
    wireEnableRules(&f, declaration_.enableRules);
    wireCommands(f, {.run = [this] { Run(); },
                     .helpContext = declaration_.helpButtonContext,
                     .typeWord = declaration_.data.typeWord,
                     .pattern = declaration_.data.pattern,
                     .changeFile = [this](const QString& path) { refresh(path); },
                     .keepPathOnFailure = true});
    installSelectOnFocusEverywhere(&f);
}

void Module::describeCfg(ConfigLines& cfg) { declaration_.configLines(cfg, record_); }

void Module::Load() {
    workbenchLoad({
        .program = program(),
        .record = &record_,
        .prepareForm =
            [this] {
                WorkbenchForm& f = form();
                if (declaration_.quirks.prepareForm) declaration_.quirks.prepareForm(f);
            },
        .readCFG = [this] { ReadCFG(); },
        .setDefaults = [this] { Default(); },
        .refresh = [this] { refresh(record_.DataFile); },
        .update = [this] { Update(); },
        .show = [this] { showModal(form()); },
    });
}

void Module::ReadCFG() {
    if (!workbenchReadCFG(program(), [this](ConfigLines& cfg) { describeCfg(cfg); })) return;
    if (declaration_.data.rereadByReadCFG && declaration_.data.reader) {
        declaration_.data.reader(record_);  // a failure sets ErrorFlag; the caller defaults
        if (failed()) return;
    }
    warnReadChecks(record_, declaration_.readChecks, program().procedure(u"ReadCFG"_s));
}

void Module::Default() {
    if (!workbenchDefault(program(), record_, {declaration_.data.demoFile, declaration_.data.reader})) return;
    setParamDefaults(record_, declaration_.allParams());
    if (declaration_.quirks.defaults) declaration_.quirks.defaults(record_);
}

void Module::refresh(const QString& path) {
    shell().ErrorFlag = 0;
    trapErrors(
        program().procedure(u"refresh"_s),
        [&] {
            record_.DataFile = path;
            if (declaration_.data.reader) declaration_.data.reader(record_);
            if (!failed()) Update();
        },
        MsgIcon::Warning, TrapBeep::Yes);
}

void Module::Update() {
    shell().ErrorFlag = 0;
    trapErrors(program().procedure(u"Update"_s), [this] {
        WorkbenchForm& f = form();
        showOdfInputFrame(&f, record_);
        showLattice(&f, record_);
        showParams(&f, record_, declaration_.allParams());
        if (declaration_.quirks.update) declaration_.quirks.update(f, record_);
    });
}

void Module::Save() {
    shell().ErrorFlag = 0;
    WorkbenchForm& f = form();
    readOdfInputFrame(&f, record_);
    QString error = readParams(&f, record_, declaration_.allParams());
    if (error.isEmpty() && declaration_.quirks.save) error = declaration_.quirks.save(f, record_);
    if (!error.isEmpty()) return reportProcedureError(program().procedure(u"Save"_s), error);
    if (failed()) return;
    passesSaveChecks(&f, record_, declaration_.saveChecks);
}

void Module::Run() {
    workbenchRun(program(), record_,
                 {.save = [this] { Save(); },
                  .writeFiles = program().configNamesInput
                                    ? filesNamingInput(program(), record_, declaration_.configLines)
                                    : standardFiles(program(), record_, [this](ConfigLines& cfg) { describeCfg(cfg); }),
                  .beforeShell =
                      [this] {
                          if (declaration_.quirks.beforeRun) declaration_.quirks.beforeRun(record_);
                      },
                  .errorBeep = TrapBeep::Yes});
}

}  // namespace quindol::kit
