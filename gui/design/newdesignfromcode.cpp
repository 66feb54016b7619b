#include "gui/design/newdesignfromcode.h"

#include "banner/codeimport.h"
#include "base/errors.h"
#include "compose/designfromcode.h"
#include "compose/designmodel.h"
#include "gui/codefiledialog.h"
#include "gui/design/designdocument.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

// Shows the design whose code the text is as 新建 shows a design: one step of
// the history, without a file, and counted as changed until it is saved.
// For text that is not search-box code, `refusal` gives the message from the
// line and what the code has there; nothing changes then.
template<typename Refusal> void showDesignFromCode(DesignModel &model, const QString &code, Refusal refusal)
{
    SearchBoxSettings design;
    try {
        design = designFromCode(code);
    } catch (const NotSearchBoxCodeError &e) {
        throw AppError(refusal(QString::number(e.line()), e.expected()));
    }
    model.apply(design, ChangeOrigin::step());
    model.markUnsaved();
}

}   // namespace

bool newDesignFromCodeFile(QWidget *window, DesignDocument &document, DesignModel &model)
{
    if (!document.mayDiscard())
        return false;
    const QString file = chooseCodeFileToImport(window);
    if (file.isEmpty())
        return false;
    showDesignFromCode(model, importCodeFile(file), [&](const QString &line, const QString &expected) {
        return QCoreApplication::translate(
            "NewDesignFromCode", "The file \"%1\" is not search-box code: line %2, %3 expected")
            .arg(file, line, expected);
    });
    return true;
}

bool newDesignFromClipboard(QWidget *, DesignDocument &document, DesignModel &model)
{
    if (!document.mayDiscard())
        return false;
    const QString code = QGuiApplication::clipboard()->text();
    if (code.isEmpty())
        throw AppError(QCoreApplication::translate("NewDesignFromCode", "The clipboard holds no text"));
    showDesignFromCode(model, code, [](const QString &line, const QString &expected) {
        return QCoreApplication::translate(
            "NewDesignFromCode", "The text on the clipboard is not search-box code: line %1, %2 expected")
            .arg(line, expected);
    });
    return true;
}
