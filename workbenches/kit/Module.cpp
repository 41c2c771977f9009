#include "kit/Module.h"

#include "core/ShellState.h"
#include "kit/FormBoxes.h"
#include "core/UiServices.h"
#include "core/readers/ReaderSupport.h"
#include "core/readers/Readers.h"
#include "forms/FieldChecks.h"
#include "forms/ProcedureError.h"
#include "forms/SelectOnFocus.h"
#include "kit/Commands.h"
#include "kit/ModalDisplay.h"
#include "kit/OdfInputFrame.h"

#include <exception>


using namespace Qt::StringLiterals;

namespace quindol::kit {

namespace {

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
                     .changeFile = [this](const QString& path) { changeFile(path); },
                     .keepPathOnFailure = true,
                     .beforeRun = declaration_.beforeRun,
                     .chooser = declaration_.data.chooser});
    installSelectOnFocusEverywhere(&f);
    if (declaration_.quirks.wire) declaration_.quirks.wire(*this, f);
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
        .refresh =
            [this] {
                if (declaration_.data.readOnLoad) refresh(record_.DataFile);
            },
        .update =
            [this] {
                if (!declaration_.data.readOnLoad || declaration_.data.updateAfterRefresh) Update();
            },
        .show = [this] { showModal(form()); },
        .initialisesRecord = !declaration_.keepsRecord,
    });
}

void Module::ReadCFG() {
    std::function<void()> beforeReport;
    if (declaration_.quirks.defaultsBeforeReadError) beforeReport = [this] { Default(); };
    if (!workbenchReadCFG(program(), [this](ConfigLines& cfg) { describeCfg(cfg); }, beforeReport)) return;
    if (declaration_.quirks.readCFG) return declaration_.quirks.readCFG(record_);
    if (declaration_.data.rereadByReadCFG && declaration_.data.reader) {
        declaration_.data.reader(record_);  // a failure sets ErrorFlag; the caller defaults
        if (failed()) return;
    }
    warnReadChecks(record_, declaration_.readChecks, program().procedure(u"ReadCFG"_s));
}

void Module::Default() {
    const auto setDefaults = [this] {
        const DataFileKind& data = declaration_.data;
        if (!workbenchDefault(program(), record_, {data.demoFile, data.defaultReader ? data.defaultReader : data.reader}))
            return;
        setParamDefaults(record_, declaration_.allParams());
        if (declaration_.quirks.defaults) declaration_.quirks.defaults(record_);
    };
    if (declaration_.defaultFailure.isEmpty()) return setDefaults();
    try {
        setDefaults();
    } catch (const std::exception&) {
        ui().message(program().procedure(u"Default"_s), declaration_.defaultFailure, MsgIcon::Critical);
        shell().ErrorFlag = -1;
    }
}

void Module::refresh(const QString& path) { readAndShow(path, {}, false); }

void Module::changeFile(const QString& path) { readAndShow(path, declaration_.quirks.fileChanged, true); }

void Module::readAndShow(const QString& path, const std::function<void(DatasetRecord&)>& fileChanged,
                         bool sayWhyUnreadable) {
    shell().ErrorFlag = 0;
    const QString title = program().procedure(declaration_.refreshVerb);
    trapErrors(
        title,
        [&] {
            record_.DataFile = path;
            if (declaration_.data.reader) declaration_.data.reader(record_);
            if (failed() && declaration_.data.defaultWhenUnreadable) Default();
            if (failed()) {
                // A file the user chose but that cannot be read says why; the form keeps its former file.
                if (sayWhyUnreadable && !readers::lastReadFailure().isEmpty())
                    ui().message(title, u"The file "_s + path + u" cannot be read: "_s + readers::lastReadFailure() + u"."_s,
                                 MsgIcon::Warning);
                return;
            }
            if (fileChanged) fileChanged(record_);
            Update();
        },
        MsgIcon::Warning, declaration_.data.refreshBeep);
}

void Module::Update() {
    shell().ErrorFlag = 0;
    trapErrors(program().procedure(u"Update"_s), [this] {
        WorkbenchForm& f = form();
        if (declaration_.quirks.beforeUpdate) declaration_.quirks.beforeUpdate(record_);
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
    passesSaveChecks(&f, record_, declaration_.saveChecks, declaration_.savePolicy, program().procedure(u"RunCFG"_s));
}

void Module::Run() {
    const auto settings = [this](ConfigLines& cfg) { describeCfg(cfg); };
    std::function<QString()> writeFiles = standardFiles(program(), record_, settings);
    if (declaration_.programConfigLines) {
        const auto own = [this](ConfigLines& cfg) { declaration_.programConfigLines(cfg, record_); };
        writeFiles = [this, own, settings, standard = standardFiles(program(), record_, own)]() -> QString {
            if (QString error = standard(); !error.isEmpty()) return error;
            return writeConfigFile(program().settingsPath(), settings);
        };
    }
    std::function<void()> afterFiles;
    if (declaration_.quirks.afterFiles) afterFiles = [this] { declaration_.quirks.afterFiles(record_); };
    std::function<void()> succeeded;
    if (declaration_.quirks.succeeded) succeeded = [this] { declaration_.quirks.succeeded(record_); };
    workbenchRun(program(), record_,
                 {.save = [this] { Save(); },
                  .writeFiles = declaration_.quirks.runFiles
                                    ? std::function<QString()>([this] { return declaration_.quirks.runFiles(*this); })
                                : program().configNamesInput ? filesNamingInput(program(), record_, declaration_.configLines)
                                                             : writeFiles,
                  .beforeShell = afterFiles,
                  .errorBeep = TrapBeep::Yes,
                  .succeeded = succeeded});
}

}  // namespace quindol::kit
