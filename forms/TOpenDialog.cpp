#include "TOpenDialog.h"

#include "Errors.h"
#include "Text.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace forms {

namespace {

TOpenDialog::Chooser &chooser()
{
    static TOpenDialog::Chooser current;
    return current;
}

} // namespace

void TOpenDialog::SetChooser(Chooser newChooser)
{
    chooser() = std::move(newChooser);
}

QStringList TOpenDialog::QtFilters() const
{
    QStringList filters;
    const QStringList parts = Filter.split('|');
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const QString patterns = parts[i + 1];
        // Qt takes the patterns from the parentheses that end an entry,
        // separated by blanks; a description that already ends with them
        // shows them once.
        const QString shown = " (" + patterns + ")";
        if (description.endsWith(shown))
            description.chop(shown.size());
        filters << description + " (" + QString(patterns).replace(';', ' ') + ")";
    }
    return filters;
}

bool TOpenDialog::Execute(QWidget *parent)
{
    std::optional<QString> chosen;
    if (chooser()) {
        chosen = chooser()(*this);
    } else {
        QFileDialog dialog(parent);
        dialog.setObjectName(ObjectName);
        //: The file chooser's title
        dialog.setWindowTitle(tr("Open"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setOption(QFileDialog::ReadOnly, true);
        dialog.setNameFilters(QtFilters());
        QString suffix = DefaultExt;
        dialog.setDefaultSuffix(suffix.remove("*.").remove('.'));
        if (!StartFile().isEmpty()) {
            const QFileInfo last(StartFile());
            dialog.setDirectory(last.absolutePath());
            dialog.selectFile(last.fileName());
        }
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().first();
    }
    if (!chosen || !QFileInfo(*chosen).isFile())
        return false;
    if (chosen->contains('\n') || chosen->contains('\r')) {
        // The settings file keeps one value a line: such a name would break it.
        // The message shows each break as a return arrow, on one line.
        QString name = QFileInfo(*chosen).absoluteFilePath();
        name.replace(QRegularExpression("\r\n|\r|\n"), QString(QChar(0x21B5)));
        throw zelk::Exception(
            platform::fromQ(tr("The file name \"%1\" holds a line break, which Zelk Alarm cannot keep. "
                               "Rename the file, or choose another one.")
                                .arg(name)));
    }
    FileName = QFileInfo(*chosen).absoluteFilePath();
    return true;
}

} // namespace forms
